#pragma once
// IChangeListener: what a ChangeSource tells when its state really changes. A cache of some form
// of the source (the save's JSON text) implements it, links the sources it read, and looks at a
// source again only once told. OnChanged only takes note: it must not read or change the source.

namespace engine {

class IChangeListener {
public:
    virtual void OnChanged() = 0;

protected:
    ~IChangeListener() = default;
};

}  // namespace engine
