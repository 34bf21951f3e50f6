#pragma once
// What the initialisation export tells the host about this plug-in.

#include <string>

#include "host/iface/HostObjects.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::yuq2 {

inline const std::string REGISTRATION_KEY = "ZARU_2021";
inline const std::string EXPORT_DATAPROCESSING = "oska_plugin_get_dataprocessing_service_zaru";
inline const std::string EXPORT_PROCESSINGINFO = "oska_plugin_get_processinginformation_service_zaru";
inline const std::string EXPORT_SCHEMA_RESOLVER = "oska_plugin_get_schema_resolver_service_zaru";
inline const std::string EXPORT_SELECTLIST = "oska_plugin_get_selectlistservice_zaru";

// The form validator, created on first use, once per process.
const sorvikrules_52_0::IYUValidator& getValidator();

// Label, branch, data type and period (or version) from the validator's properties.
plugin2::iface::RegistrationProperties makeRegistrationProperties(const sorvikrules_52_0::IYUValidator& validator);

// Stores a non-empty text value under the key; other values are dropped.
void putMetaValue(const boost::any& value, const std::string& key, plugin2::iface::RegistrationProperties& properties);

std::string makeTemplateInfo(const std::string& name, const std::string& version);

} // namespace oska::yuq2
