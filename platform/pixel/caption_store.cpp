#include "pixel/caption_store.h"

#include "pixel/glyph_source.h"

namespace {

// More distinct texts than any map has captions: past it the captions are
// made again, so that no sequence of texts can grow the store without end.
constexpr std::size_t MostCaptionsKept = 1024;

} // namespace

int TCaptionStore::Height()
{
    if (!height_) height_ = glyphs_.CellHeight();
    return *height_;
}

const TCaptionPixels& TCaptionStore::Of(std::string_view text)
{
    if (const auto found = kept_.find(text); found != kept_.end()) return found->second;
    if (kept_.size() >= MostCaptionsKept) kept_.clear();
    return kept_.emplace(std::string(text), glyphs_.Rasterize(text)).first->second;
}

void TCaptionStore::Clear()
{
    height_.reset();
    kept_.clear();
}
