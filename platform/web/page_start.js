// The page host starts once all its parts (page_host.js, page_buttons.js,
// page_sizing.js) are in: the last of the program's page scripts. Tests of
// the layers below run the same script under node, with no page.
if (Module.root) Module.host = new MordoviaHost(Module, Module.root);
