#pragma once

// Whether the rules may use a field occurrence's value, given the formal errors of the run.

namespace sorvikrules_52_0 {

class DatenKontext;
class RtInternalIdentifier;

bool istNichtFehlerhaft(const RtInternalIdentifier& identifier, const DatenKontext& kontext, bool mitContainern);
bool istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier, const DatenKontext& kontext);
// The index vector holds -5: no instance has the key a semantic index named.
bool hatUnbekanntenIndex(const RtInternalIdentifier& identifier);
// False when the occurrence, its key field or the key field of its instance is erroneous,
// or when its key is unknown and the instance's key field is erroneous.
bool istVerfuegbar(const RtInternalIdentifier& identifier, const DatenKontext& kontext, bool mitContainern);

} // namespace sorvikrules_52_0
