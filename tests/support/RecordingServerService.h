#pragma once
// A server service that notes each request it receives as a line of its journal, the request as
// a log line would show it ("BuyItem(itemType=Gold, itemID=\"a\", isViewAds=True)"), then calls
// react, where a test makes things happen inside a request (throw, answer, ask again). A test that
// needs an argument's value overrides that request and calls this one. It sits in the game's
// namespace, where the request table's kinds are found.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/client/IServerService.h"

namespace Vantor::Quillan {

class RecordingServerService : public IServerService {
public:
#define QUILLAN_RECORDING_REQUEST(OpName, Id, ...)                                                      \
    void OpName(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override {                                     \
        using Op = ServerServiceOps::OpName;                                                            \
        Note(Op::OperationName, Op::Describe(Op::Arguments::Values(QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__)))); \
    }
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_RECORDING_REQUEST)
#undef QUILLAN_RECORDING_REQUEST

    std::vector<std::string> lines;
    // Called with the request's name after its line is noted.
    std::function<void(std::string_view request)> react;

private:
    void Note(std::string_view request, std::string line) {
        lines.push_back(std::move(line));
        if (react) react(request);
    }
};

}  // namespace Vantor::Quillan
