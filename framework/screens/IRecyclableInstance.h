#pragma once
// IRecyclableInstance: a component that wants to hear when the object it sits on is handed back
// to an ObjectPool that did not make it: DeActiveInstance then takes the place of destroying the
// object. ActiveInstance is its counterpart, for the code that brings the object back.

namespace engine {
class SceneObject;
}

namespace Vantor {

class IRecyclableInstance {
public:
    virtual void ActiveInstance() = 0;
    virtual void DeActiveInstance() = 0;
    // The object the component sits on.
    virtual engine::SceneObject& GetSceneObject() = 0;

protected:
    ~IRecyclableInstance() = default;
};

}  // namespace Vantor
