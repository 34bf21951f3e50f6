/*
 * Creates objects by class name through registered allocators, which the factory owns and searches
 * in the order of registration.
 */
#include "host/print/iface/ObjectFactory.h"

namespace oska::print2 {

void ObjectFactory::registerAllocator(ObjectAllocatorBase* allocator, const std::string& className)
{
    std::unique_ptr<ObjectAllocatorBase> owned(allocator);
    for (auto& [name, existing] : allocators_) {
        if (name == className) {
            // A second allocator for a class replaces the first in its place and frees it, so
            // getClassNames lists each name once.
            existing = std::move(owned);
            return;
        }
    }
    allocators_.emplace_back(className, std::move(owned));
}

BaseIntrusivePtr<BaseObject> ObjectFactory::create(const std::string& className) const
{
    for (const auto& [name, allocator] : allocators_) {
        if (name == className && allocator) {
            BaseIntrusivePtr<BaseObject> object(allocator->createInstance());
            allocator->initInstance(object.get());
            return object;
        }
    }
    // An unknown class gives an empty pointer, not an exception.
    return {};
}

std::vector<std::string> ObjectFactory::getClassNames() const
{
    std::vector<std::string> names;
    for (const auto& a : allocators_)
        names.push_back(a.first);
    return names;
}

} // namespace oska::print2
