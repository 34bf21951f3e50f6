#pragma once
// The form's property lookup: the data-type values that the plug-in asks for before any
// validation, answered from constants without building the metadata.

#include <string>

#include <boost/any.hpp>

namespace oska_q41_2021 {

// "Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung" (texts), "Dezimaltrenner"
// (a char), "VZbasiert", "W58DV" (bools) and "VZ" (the text "2021"); the key must match exactly.
// Any other key throws std::runtime_error "Der Schlüssel wird nicht unterstützt!".
boost::any getProperty(const std::string& schluessel);

}  // namespace oska_q41_2021
