#pragma once
// The interface benchmarks' screen: 200 widgets, 50 of them texts, laid out and drawn once.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/render/FontFace.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toolkit.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/StackLayout.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"

namespace benchsupport {

inline engine::WidgetRect& Stretch(engine::SceneObject& object) {
    auto& rect = object.Attach<engine::WidgetRect>();
    rect.SetLowerAnchor({0, 0});
    rect.SetUpperAnchor({1, 1});
    rect.SetSizeAdjust({0, 0});
    return rect;
}

// 10 rows of a stack, each row a grid of 5 cells: a cell is a picture with a label and a button
// picture, 200 widgets in all.
struct InterfaceScreen {
    engine::Runtime runtime{1};
    std::unique_ptr<engine::FontFace> font;
    std::unique_ptr<engine::Toolkit> toolkit;

    InterfaceScreen() {
        std::string error;
        font = engine::FontFace::Open(engine::FontFace::kDefaultPath, error);
        if (!font) throw std::runtime_error(error);
        toolkit = std::make_unique<engine::Toolkit>(runtime, *font);
        engine::SceneObject& canvas = runtime.CreateObject("Canvas");
        canvas.Attach<engine::WidgetLayer>();
        Stretch(canvas);
        engine::SceneObject& list = canvas.CreateChild("List");
        Stretch(list);
        auto& stack = list.Attach<engine::StackLayout>();
        stack.SetSpacing(12);
        stack.SetPaddingTop(40);
        for (int row = 0; row < 10; ++row) {
            engine::SceneObject& line = list.CreateChild("Row" + std::to_string(row));
            auto& rect = line.Attach<engine::WidgetRect>();
            rect.SetSizeAdjust({1080, 170});
            auto& grid = line.Attach<engine::GridLayout>();
            grid.SetCellSize({200, 170});
            grid.SetSpacing({10, 0});
            grid.SetPaddingLeft(20);
            for (int column = 0; column < 5; ++column) {
                engine::SceneObject& cell = line.CreateChild("Cell" + std::to_string(column));
                cell.Attach<engine::WidgetRect>();
                cell.Attach<engine::Picture>().SetColour({0.2f, 0.3f + 0.05f * column, 0.6f, 1});
                engine::SceneObject& text = cell.CreateChild("Text");
                Stretch(text);
                auto& label = text.Attach<engine::Label>();
                label.SetFontSize(36);
                label.SetText("第" + std::to_string(row * 5 + column + 1) + "项 <color=yellow>Item</color>");
                label.SetAlignment(engine::Alignment::Middle);
                engine::SceneObject& button = cell.CreateChild("Button");
                auto& buttonRect = button.Attach<engine::WidgetRect>();
                buttonRect.SetSizeAdjust({60, 40});
                button.Attach<engine::Picture>().SetColour({0.9f, 0.4f, 0.2f, 1});
                button.Attach<engine::Button>();
            }
        }
        runtime.RunFrame(1.0 / 60);
    }
};

}  // namespace benchsupport
