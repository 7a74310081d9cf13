#pragma once
// IDressUpMap: the companion's dress-up map as the static tables need it: for each clothing model
// worn on the companion, the names of that model's drawables. The wardrobe installs one on
// GameDataSet at start-up (SetDressUpMap); until then, and in tests without one, the map is empty.

#include <string>
#include <vector>

namespace Vantor::Quillan {

class IDressUpMap {
public:
    virtual ~IDressUpMap() = default;
    // The drawables of the worn clothing model of that name, or nullptr when no such model is worn.
    virtual const std::vector<std::string>* Model2TouchPart(const std::string& modelName) const = 0;
};

}  // namespace Vantor::Quillan
