#pragma once
// The amount columns of an asset register as the messages name them; the main form's register and
// the partners' registers quote the same captions.

namespace oska_q41_2021::engine {

inline constexpr const char* kKosten = "Anschaffungs-/Herstellungskosten/Einlagewert";
inline constexpr const char* kBuchwertBeginn = "Buchwert zu Beginn des Gewinnermittlungszeitraums";
inline constexpr const char* kZugaenge = "Zugänge";
inline constexpr const char* kAfA = "AfA/Auflösungsbetrag";
inline constexpr const char* kAbgaenge = "Abgänge";
inline constexpr const char* kBuchwertEnde = "Buchwert am Ende des Gewinnermittlungszeitraums";
inline constexpr const char* kSonderAfA7b = "Sonderabschreibung nach § 7b EStG";
inline constexpr const char* kSonderAfA7g = "Sonderabschreibung nach § 7g Absatz 5 und 6 EStG";

}  // namespace oska_q41_2021::engine
