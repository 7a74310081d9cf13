/*
 * Keeps one layout per label id, stamped with the frame that last asked for it, which Find and
 * BeginFrame use to tell current entries from stale ones.
 */
#include "engine/ui/TextCache.h"

#include "engine/widgets/Label.h"

namespace engine {

const TextLayout& TextCache::Get(const Label& label, const Rectangle& box) {
    Entry& entry = entries_[label.InstanceId()];
    const TextSettings settings = TextSettings::Of(label);
    if (entry.frame != frame_) ++seen_;
    entry.frame = frame_;
    if (!entry.built || entry.text != label.Text() || !(entry.settings == settings) || !(entry.box == box)) {
        entry.text = label.Text();
        entry.settings = settings;
        entry.box = box;
        entry.layout.Build(entry.text, settings, box, metrics_);
        entry.built = true;
        ++builds_;
    }
    return entry.layout;
}

const TextLayout* TextCache::Find(uint64_t labelId) const {
    const auto found = entries_.find(labelId);
    return found == entries_.end() || found->second.frame != frame_ ? nullptr : &found->second.layout;
}

void TextCache::BeginFrame() {
    // Equal counts mean nothing is stale and the sweep is skipped. It must run before frame_
    // advances, or every entry would look stale.
    if (seen_ != entries_.size()) std::erase_if(entries_, [this](const auto& entry) { return entry.second.frame != frame_; });
    seen_ = 0;
    ++frame_;
}

}  // namespace engine
