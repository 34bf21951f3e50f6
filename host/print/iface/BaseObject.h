#pragma once
// The print engine's object model: objects with a plain (non-atomic) reference
// count, held by intrusive pointers. Print objects belong to the thread of one print call.

#include <cstdint>
#include <ostream>
#include <utility>

namespace oska::print2 {

class BaseObject {
public:
    BaseObject() = default;
    // A copy is a new object: it starts without references.
    BaseObject(const BaseObject&) {}
    BaseObject& operator=(const BaseObject&) { return *this; }
    virtual ~BaseObject() = default;

    virtual std::ostream& dump(std::ostream& out) const;

    void addReference() const { ++references_; }
    // Deletes the object when this was the last reference.
    void releaseReference() const
    {
        if (references_-- == 1)
            delete this;
    }
    uint64_t referenceCount() const { return references_; }

private:
    mutable uint64_t references_ = 0;
};

template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;
    BaseIntrusivePtr(T* object) : object_(object) { take(object_); }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : object_(other.object_) { take(object_); }
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : object_(other.get())
    {
        take(object_);
    }
    ~BaseIntrusivePtr() { drop(object_); }

    BaseIntrusivePtr& operator=(const BaseIntrusivePtr& other)
    {
        reset(other.object_);
        return *this;
    }
    BaseIntrusivePtr& operator=(BaseIntrusivePtr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            drop(old);
        }
        return *this;
    }
    BaseIntrusivePtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }

    // The new reference is taken before the old one is released, so assigning
    // the object a pointer already holds keeps it alive.
    void reset(T* object = nullptr)
    {
        take(object);
        T* old = std::exchange(object_, object);
        drop(old);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    BaseIntrusivePtr<U> dynamicCast() const
    {
        return BaseIntrusivePtr<U>(dynamic_cast<U*>(object_));
    }

private:
    static void take(T* object)
    {
        if (object)
            object->addReference();
    }
    static void drop(T* object)
    {
        if (object)
            object->releaseReference();
    }

    T* object_ = nullptr;
};

} // namespace oska::print2
