#pragma once
// NetworkDebug: a component for trying the network path by hand. When it starts it initialises
// the network core with its scene fields "serverHost" and "serverPort", makes a
// ServerNetworkServiceProxy over the new client for ClientNetworkService, and enters the account
// hub's handlers in the core's table one by one, each replacing (with the table's warning) what a
// host put there; each frame it pumps the core. A host that is not a numeric address is logged as
// an error and the window then does nothing.
//
// Its window, "Network Debug" at WindowRect with id "windowID", shows Rows() and the five buttons;
// the buttons and the two state rows go to the connection and session controllers of the same
// object, given through SetControls (an action left empty does nothing, a state left empty shows
// nothing). The whole window can be dragged. The engine has no immediate-mode drawing, so
// DrawWindow draws nothing; the rows, the buttons and the drag are what a drawing would show and
// call. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Rectangle.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Vantor::Quillan {

class NetworkDebug : public engine::Component {
    ENGINE_OBJECT(NetworkDebug, engine::Component)
public:
    static constexpr std::string_view Title = "Network Debug";

    enum class Button { Connect, Disconnect, Reconnect, Login, Logout };
    struct Controls {
        std::function<std::string()> networkState;  // the connection controller's state
        std::function<std::string()> sessionState;  // the session controller's state
        std::function<void()> connect, disconnect, reconnect;
        std::function<void()> login, logout;
    };
    struct Row {
        std::string label;
        std::string value;
    };

    void SetControls(Controls controls) { controls_ = std::move(controls); }

    const std::string& ServerHost() const { return serverHost_; }
    void SetServer(std::string host, std::int32_t port);
    std::int32_t WindowID() const { return windowID_; }
    const engine::Rectangle& WindowRect() const { return windowRect_; }

    // "Network State", "Session State", "LocalServerService Mode", in that order.
    std::vector<Row> Rows() const;
    void Press(Button button);
    void Drag(engine::Vector2 delta);
    void DrawWindow() {}

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<NetworkDebug>& t);

    std::string serverHost_;
    std::int32_t serverPort_ = 0;
    std::int32_t windowID_ = 0;
    engine::Rectangle windowRect_{10, 10, 500, 500};
    Controls controls_;
    bool started_ = false;
};

}  // namespace Vantor::Quillan
