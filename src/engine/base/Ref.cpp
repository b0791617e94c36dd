/*
 * Ends an object's part in the record that it shares with its handles; the record itself lasts
 * until the last holder releases it.
 */
#include "engine/base/Ref.h"

#include "engine/base/Strings.h"

#include <stdexcept>

Object::~Object()
{
    CutHandles();
    life->Release();
}

void Object::CutHandles()
{
    life->doomed = true;
    life->object = nullptr;
}

void Object::Life::Release()
{
    if (--holders == 0)
        delete this;
}

void Object::ThrowEmpty(const std::type_info& pointerType)
{
    std::string name = NameOfType(pointerType);
    // The type is T*, so this drops the star: "Door*" becomes "Door".
    name.pop_back();
    throw std::runtime_error("used a " + name + " that is missing or destroyed");
}
