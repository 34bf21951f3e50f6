#pragma once
// Typed access to the data type's metadata, in one place.

#include <boost/any.hpp>

#include <string>

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"

namespace oska::yuq2 {

// The field by name or path ("MetaFeld"); null when the metadata has none.
const sorvikrules_52_0::IMetaFeld* findeMetaFeld(const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                                                 const std::string& name);
// The container by path ("MetaContainer"); null when the metadata has none.
const sorvikrules_52_0::IMetaContainer* findeMetaContainer(const sorvikrules_52_0::IMetaDatenartVZApp& meta,
                                                           const std::string& pfad);

// A text value; null when the value is empty or no text.
const std::string* textWert(const boost::any& value);
// A yes/no value; null when the value is empty or no yes/no value.
const bool* jaNeinWert(const boost::any& value);

} // namespace oska::yuq2
