// What the program asks of the page: each call goes to the page host of
// this run of the program (page_host.js, or the page the web form's tests
// stand in with), which alone touches the page; here the arguments only
// cross over. This is the one list of the host's calls: the host and the
// tests' page are checked against it (tests/web/host_calls_test.js). The
// declarations the program calls them by stand in web_page.h.
mergeInto(LibraryManager.library, {
  mordovia_page_attach_form: function(form) { Module.host.attachForm(form); },
  mordovia_page_set_title: function(title) { Module.host.setTitle(UTF8ToString(title)); },
  mordovia_page_set_page_colour: function(rgb) { Module.host.setPageColour(rgb); },
  mordovia_page_show_form: function() { Module.host.showForm(); },
  mordovia_page_focus_page: function() { Module.host.focusPage(); },
  mordovia_page_client_width: function() { return Module.host.clientWidth(); },
  mordovia_page_client_height: function() { return Module.host.clientHeight(); },
  mordovia_page_device_pixel_ratio: function() { return MordoviaHost.devicePixelRatio(); },
  mordovia_page_screen_width: function() { return Module.host.screenWidth(); },
  mordovia_page_screen_height: function() { return Module.host.screenHeight(); },
  mordovia_page_set_scroll_content: function(axis, content) { Module.host.setScrollContent(axis, content); },
  mordovia_page_scroll_position: function(axis) { return Module.host.scrollPosition(axis); },
  mordovia_page_set_scroll_position: function(axis, position) { Module.host.setScrollPosition(axis, position); },
  mordovia_page_request_frame: function() { Module.host.requestFrame(); },
  mordovia_page_copy_to_screen: function(pixels, width, height, left, top, right, bottom) {
    Module.host.copyToScreen(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height, left,
                             top, right, bottom);
  },
  mordovia_page_name_map: function(name, description) {
    Module.host.nameMap(UTF8ToString(name), UTF8ToString(description));
  },
  mordovia_page_add_button: function(peer) { return Module.host.addButton(peer); },
  mordovia_page_set_button_caption: function(button, caption) {
    Module.host.setButtonCaption(button, UTF8ToString(caption));
  },
  mordovia_page_set_button_font: function(button, family, height, bold, italic, rgb) {
    Module.host.setButtonFont(button, UTF8ToString(family), height, bold, italic, rgb);
  },
  mordovia_page_move_button: function(button, left, top, width, height) {
    Module.host.moveButton(button, left, top, width, height);
  },
  mordovia_page_show_button: function(button, shown) { Module.host.showButton(button, shown); },
  mordovia_page_focus_button: function(button) { Module.host.focusButton(button); },
  mordovia_page_button_focused: function(button) { return Module.host.buttonFocused(button); },
  mordovia_page_system_colour: function(which) { return Module.host.systemColour(which); },
  mordovia_page_set_canvas_font: function(family, height, scale, bold, italic) {
    return Module.host.captions.setFont(UTF8ToString(family), height, scale, bold, italic);
  },
  mordovia_page_rasterize_caption: function(text, length, edges) {
    const found = Module.host.captions.rasterize(UTF16ToString(text, length * 2));
    HEAP32.set([found.left, found.top, found.right, found.bottom], edges >> 2);
    return found.width;
  },
  mordovia_page_take_caption_coverage: function(coverage) {
    HEAPU8.set(Module.host.captions.takeCoverage(), coverage);
  },
  mordovia_page_show_error_box: function(caption, text) {
    Module.host.dialogs.show(UTF8ToString(caption), UTF8ToString(text));
  },
  mordovia_page_show_texts: function(text, lengths, count) {
    const texts = [];
    for (let i = 0, at = text >> 1; i < count; ++i) {
      const length = HEAP32[(lengths >> 2) + i];
      texts.push(String.fromCharCode(...HEAPU16.subarray(at, at + length)));
      at += length;
    }
    Module.host.showTexts(texts);
  },
  mordovia_page_lower_case: function(text, length, out, capacity) {
    const lower = MordoviaHost.lowerCase(UTF16ToString(text, length * 2));
    if (lower.length <= capacity) for (let i = 0; i < lower.length; ++i) HEAPU16[(out >> 1) + i] = lower.charCodeAt(i);
    return lower.length;
  },
});
