#include "services/server/ServerServiceWrapper.h"

#include <iterator>

namespace Vantor::Quillan {

std::shared_ptr<ServerServiceWrapper> ServerServiceWrapper::Install(IServerService& serverService, ClientService& hub) {
    auto wrapper = std::make_shared<ServerServiceWrapper>(serverService);
    hub.SetServerService(wrapper);
    return wrapper;
}

IRequestQueue::Queue& ServerServiceWrapper::GetQueue() {
    if (readQueue_.empty()) {
        readQueue_.swap(writeQueue_);
    } else {
        std::move(writeQueue_.begin(), writeQueue_.end(), std::back_inserter(readQueue_));
        writeQueue_.clear();
    }
    return readQueue_;
}

}  // namespace Vantor::Quillan
