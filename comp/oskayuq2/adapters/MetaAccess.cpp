#include "comp/oskayuq2/adapters/MetaAccess.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {

// The metadata hands out entities as pointers to const; an empty value means none.
template <class T>
const T* pointerIn(const boost::any& value)
{
    return value.empty() ? nullptr : boost::any_cast<const T*>(value);
}

} // namespace

const rt::IMetaFeld* findeMetaFeld(const rt::IMetaDatenartVZApp& meta, const std::string& name)
{
    return pointerIn<rt::IMetaFeld>(meta.getWertParams("MetaFeld", {boost::any(name)}));
}

const rt::IMetaContainer* findeMetaContainer(const rt::IMetaDatenartVZApp& meta, const std::string& pfad)
{
    return pointerIn<rt::IMetaContainer>(meta.getWertParams("MetaContainer", {boost::any(pfad)}));
}

const std::string* textWert(const boost::any& value) { return boost::any_cast<std::string>(&value); }

const bool* jaNeinWert(const boost::any& value) { return boost::any_cast<bool>(&value); }

} // namespace oska::yuq2
