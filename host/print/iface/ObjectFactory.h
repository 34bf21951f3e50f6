#pragma once
// Creates print objects by the class names that a print template uses, through
// one allocator per registered class. The factory owns its allocators.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/print/iface/BaseObject.h"

namespace oska::print2 {

class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;
    // A new object without references.
    virtual BaseObject* createInstance() = 0;
    virtual void initInstance(BaseObject*) {}
};

template <class T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* createInstance() override { return new T(); }
};

class ObjectFactory {
public:
    ObjectFactory() = default;
    ~ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    // Takes ownership; a second allocator under a known name replaces the first.
    void registerAllocator(ObjectAllocatorBase* allocator, const std::string& className);

    template <class T>
    static void registerClass(ObjectFactory& factory, const std::string& className)
    {
        factory.registerAllocator(new ObjectAllocator<T>(), className);
    }

    // A new object of the class, or null for a name nobody registered.
    BaseIntrusivePtr<BaseObject> create(const std::string& className) const;
    // The registered names in registration order.
    std::vector<std::string> getClassNames() const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ObjectAllocatorBase>>> allocators_;
};

} // namespace oska::print2
