#pragma once
// DrawReport: a frame's draw list as JSON, for looking at a headless run and for tests:
//
//   { "frame": 120,
//     "panels":    [ { "name": "Canvas", "rect": {...} } ],
//     "texts":     [ { "object": "Canvas/Title", "text": "without tags", "rect": {...},
//                      "runs": [ { "text": "...", "colour": "#RRGGBBAA", "rect": {...} } ] } ],
//     "images":    [ { "object": "Canvas/Icon", "sprite": "Icon_jinbi" or null, "colour": "#RRGGBBAA",
//                      "rect": {...} } ],
//     "buttons":   [ { "object": "Canvas/Ok", "rect": {...}, "interactable": true } ],
//     "triangles": [ { "object": "Model", "bounds": {...} } ] }
//
// Rectangles are {"x", "y", "width", "height"} in canvas units (1080 x 1920, y up from the lower
// left). An object path is its name and its ancestors', from the root, joined by '/'. Items of
// objects gone since the frame was drawn are left out.

#include <cstdint>
#include <string>

namespace engine {

class DrawList;
class SceneObject;
class TextCache;

class DrawReport {
public:
    static std::string Write(const DrawList& frame, const TextCache& texts, uint64_t frameNumber);
    static std::string PathOf(const SceneObject& object);
};

}  // namespace engine
