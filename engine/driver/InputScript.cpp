/*
 * Reads script text into steps sorted by frame, then tells them to a runtime as its frames come
 * up. Parse goes line by line, with Word and ReadNumber eating each line from the front, and
 * throws at the first line it cannot read. Play subscribes to the input stage, where the callback
 * passes the steps that are due to Apply and next_ marks how far it has got. The subscription
 * holds this object's address, so call Stop before the script is moved or destroyed, while the
 * runtime still lives.
 */
#include "engine/driver/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeOf.h"
#include "engine/loop/Runtime.h"

namespace engine {
namespace {

constexpr int32_t kFinger = 0;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next word of the line, which is left holding the rest.
std::string_view Word(std::string_view& line) {
    line = Trim(line);
    // With no blank left, find_first_of gives npos; the min turns that into the whole rest, which
    // keeps remove_prefix within the line.
    const size_t end = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

// The number must fill the word: "12a" fails, and so does an empty word, which is how a missing
// number is noticed.
template <class T>
bool ReadNumber(std::string_view word, T& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a newline has end equal to the size, so skipping end + 1 would run
        // past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        const auto fail = [&](std::string_view problem) {
            throw DecodeError(std::string(source) + ":" + std::to_string(lineNumber) + ": " + std::string(problem));
        };
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        Step step;
        if (!ReadNumber(Word(line), step.frame) || step.frame == 0) fail("a line starts with a frame number from 1");
        const std::string_view kind = Word(line);
        // Typed text may hold a '#'; anywhere else it starts a comment.
        if (kind != "text") line = line.substr(0, std::min(line.find('#'), line.size()));
        const auto position = [&] {
            float x = 0, y = 0;
            // x is read before y because || goes left to right. from_chars accepts "inf" and
            // "nan", hence the finite checks.
            if (!ReadNumber(Word(line), x) || !ReadNumber(Word(line), y) || !std::isfinite(x) || !std::isfinite(y)) {
                fail("expected a position: x y");
            }
            step.position = {x, y};
        };
        if (kind == "tap") {
            step.kind = Kind::Tap;
            position();
        } else if (kind == "press") {
            step.kind = Kind::Press;
            position();
        } else if (kind == "move") {
            step.kind = Kind::Move;
            position();
        } else if (kind == "release") {
            step.kind = Kind::Release;
        } else if (kind == "key") {
            step.kind = Kind::Key;
            const std::string_view name = Word(line);
            const TypeInfo& keys = TypeOf<Key>();
            // Case is ignored, but the lengths must match too, so "ent" does not find Enter. The
            // casts are there because tolower is undefined for negative chars.
            const auto found = std::find_if(keys.Enumerators().begin(), keys.Enumerators().end(), [&](const EnumEntry& entry) {
                return std::equal(entry.name.begin(), entry.name.end(), name.begin(), name.end(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                });
            });
            if (found == keys.Enumerators().end()) fail("expected a key: back, enter or backspace");
            step.key = static_cast<Key>(found->number);
        } else if (kind == "text") {
            step.kind = Kind::Text;
            step.text = std::string(Trim(line));
            // The text took the whole rest, so the check for leftover words below must find
            // nothing.
            line = {};
        } else {
            fail("expected tap, press, move, release, key or text, not '" + std::string(kind) + "'");
        }
        if (!Trim(line).empty()) fail("unexpected '" + std::string(Trim(line)) + "' at the end of the line");
        script.steps_.push_back(std::move(step));
    }
    // Play stops at the first step not yet due, so it needs frame order; the stable sort keeps
    // steps of one frame as written.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Play(Runtime& runtime) {
    // Playing again first drops the earlier subscription, or the steps would be told twice a
    // frame.
    Stop();
    runtime_ = &runtime;
    next_ = 0;
    subscription_ = runtime.InputStage().Subscribe([this] {
        // Steps whose frame has already passed, as when Play starts late, are all applied at the
        // next input stage.
        const uint64_t frame = runtime_->GetTime().FrameCount();
        while (next_ < steps_.size() && steps_[next_].frame <= frame) Apply(*runtime_, steps_[next_++]);
    });
}

void InputScript::Stop() {
    if (runtime_) runtime_->InputStage().Unsubscribe(subscription_);
    runtime_ = nullptr;
}

void InputScript::Apply(Runtime& runtime, const Step& step) {
    TouchState& touches = runtime.Touches();
    switch (step.kind) {
        case Kind::Tap:
            // Both are told at once; TouchState puts a release off when its touch changed in the
            // same frame, so the tap shows as Began, then Ended a frame later.
            touches.Press(kFinger, step.position);
            touches.Release(kFinger);
            break;
        case Kind::Press: touches.Press(kFinger, step.position); break;
        case Kind::Move: touches.Move(kFinger, step.position); break;
        case Kind::Release: touches.Release(kFinger); break;
        case Kind::Key: runtime.Keys().Press(step.key); break;
        case Kind::Text: runtime.Keys().Type(step.text); break;
    }
}

}  // namespace engine
