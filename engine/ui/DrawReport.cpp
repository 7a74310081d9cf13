/*
 * Turns a frame's draw list into indented JSON text. Write goes through the items once, in draw
 * order, and appends each to the array for its kind, so the order holds within an array but is
 * lost between them. An item gives only its kind, its rectangle and a reference; names, colours
 * and states are read from the live object at the time of the call. A text's content and runs come
 * from the text cache, found by the label's instance id.
 */
#include "engine/ui/DrawReport.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Rectangle& rect) {
    // The keys come out in this order because ordered_json keeps the order of insertion, where
    // plain nlohmann::json sorts them.
    return Json{{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

std::string ToHex(const Colour& colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        // Clamping before scaling keeps the byte in 0 .. 255 and both digit indexes inside
        // kDigits. A channel of 0.5 gives 127.5, which lround takes to 128: 128 / 16 is 8 and 128
        // % 16 is 0, so "80". A NaN counts as 1, since fmin returns its other argument.
        const int byte = static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, channel)) * 255.0f));
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

Json TextItem(const Label& label, const Rectangle& rect, const TextCache& texts) {
    Json item{{"object", DrawReport::PathOf(label.Owner())}, {"text", ""}, {"rect", ToJson(rect)}, {"runs", Json::array()}};
    const TextLayout* layout = texts.Find(label.InstanceId());
    // A label without a layout in the cache keeps its entry, with empty text and no runs.
    if (!layout) return item;
    const std::string& plain = layout->PlainText();
    item["text"] = plain;
    for (const TextRun& run : layout->Runs()) {
        item["runs"].push_back(
            {{"text", plain.substr(run.textStart, run.textLength)}, {"colour", ToHex(run.colour)}, {"rect", ToJson(run.rect)}});
    }
    return item;
}

}  // namespace

std::string DrawReport::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

std::string DrawReport::Write(const DrawList& frame, const TextCache& texts, uint64_t frameNumber) {
    Json report{{"frame", frameNumber}, {"panels", Json::array()}, {"texts", Json::array()},
                {"images", Json::array()},  {"buttons", Json::array()}, {"triangles", Json::array()}};
    for (const DrawnItem& item : frame.Items()) {
        const Object* object = item.object.Get();
        if (!object) continue;
        // The kind fixes the object's type: a SceneObject for Panel, a Label for Text, a Picture
        // for Image, a Button for Button and some Component for Triangles. The casts below rely on
        // that, so whoever adds items must keep to it.
        switch (item.kind) {
            case DrawnKind::Panel: {
                const auto& owner = *ObjectCast<SceneObject>(object);
                report["panels"].push_back({{"name", owner.Name()}, {"rect", ToJson(item.rect)}});
                break;
            }
            case DrawnKind::Text:
                report["texts"].push_back(TextItem(*ObjectCast<Label>(object), item.rect, texts));
                break;
            case DrawnKind::Image: {
                const auto& picture = *ObjectCast<Picture>(object);
                const auto& sprite = picture.GetSprite();
                report["images"].push_back({{"object", PathOf(picture.Owner())},
                                            {"sprite", sprite ? Json(sprite->Name()) : Json(nullptr)},
                                            {"colour", ToHex(picture.GetColour())},
                                            {"rect", ToJson(item.rect)}});
                break;
            }
            case DrawnKind::Button: {
                const auto& button = *ObjectCast<Button>(object);
                report["buttons"].push_back({{"object", PathOf(button.Owner())},
                                             {"rect", ToJson(item.rect)},
                                             {"interactable", button.Interactable()}});
                break;
            }
            case DrawnKind::Triangles: {
                const auto& mesh = *static_cast<const Component*>(object);
                report["triangles"].push_back({{"object", mesh.Owner().Name()}, {"bounds", ToJson(item.rect)}});
                break;
            }
        }
    }
    return report.dump(2) + "\n";
}

}  // namespace engine
