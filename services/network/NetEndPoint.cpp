#include "services/network/NetEndPoint.h"

#include "engine/text/Format.h"

namespace Vantor::Quillan {

std::string NetEndPoint::ToString() const {
    return engine::Format(address.IsIPv6() ? "[{0}]:{1}" : "{0}:{1}", address.ToString(), port);
}

}  // namespace Vantor::Quillan
