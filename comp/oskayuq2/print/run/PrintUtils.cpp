/*
 * Chooses the print template text for one run. A single string carries the host setting's value,
 * then possibly the content of the file it names, and an empty string at the end of that path
 * leads to the carried stream. A setting that names something other than a regular file ends the
 * search with false instead of falling back. The inflated stream sits in a map shared by the whole
 * process and guarded by a mutex.
 */
#include "comp/oskayuq2/print/run/PrintUtils.h"

#include <zlib.h>

#include <filesystem>
#include <memory>
#include <map>
#include <mutex>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"
#include "util/FilePath.h"
#include "util/FileSystem.h"
#include "util/platform/Platform.h"

namespace oska::yuq2 {

namespace iface = plugin2::iface;

namespace {

constexpr int DATEITYP_DATEI = 2;

// Null after a logged error when the factory or the object is not available; the caller then skips
// the setting and goes on with the carried template.
std::unique_ptr<iface::ISettings> einstellungen(iface::IHostContext* kontext)
{
    iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_SETTINGS);
    if (!factory) {
        logLine(4, "Factory fuer OSKa-Einstellungen koennen nicht instanziiert werden");
        return nullptr;
    }
    std::unique_ptr<iface::ISettings> settings(static_cast<iface::ISettings*>(factory(kontext)));
    if (!settings)
        logLine(4, "Kann Objekt fuer OSKa-Einstellungen nicht instanziieren");
    return settings;
}

// A setting without XML declaration may name a file. False when it names
// something that exists but is not a regular file.
bool leseVorlagendatei(iface::IHostContext* kontext, std::string& vorlage)
{
    std::unique_ptr<iface::IFileSystem> dateisystem(
        iface::makeHostObject<iface::IFileSystem>(iface::FACTORY_FILESYSTEM, kontext));
    if (!dateisystem) {
        logLine(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        // True leaves the setting's text untouched, so the caller uses it as the template itself.
        return true;
    }
    dateisystem->setPfad(vorlage);
    const util::FilePath pfad(dateisystem->getPfad());
    const int typ = util::getFileType(pfad);
    if (typ == 0)
        return true;  // no such file: the text itself is the template
    std::error_code fehler;
    // The overload with an error code returns false on failure instead of throwing, so a failing
    // check ends in this branch too.
    if (typ != DATEITYP_DATEI ||
        !std::filesystem::is_regular_file(util::platform::toNativePath(pfad.str()), fehler)) {
        logText(4, "Die Druckvorlage \"", pfad.str(), "\" konnte nicht gelesen werden");
        vorlage.clear();
        return false;
    }
    logLine(2, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
               "Dateipfad.");
    if (!dateisystem->leseInhalt(vorlage))
        logText(4, "Die Druckvorlage \"", pfad.str(), "\" konnte nicht gelesen werden");
    return true;
}

struct EntpackteVorlage {
    bool ok = false;
    std::string text;
};

// The carried template, inflated once per process (per stream, should a process carry several).
const EntpackteVorlage& entpacke(const unsigned char* eingebettet, uint32_t komprimiert, uint32_t entpackt)
{
    static std::mutex mutex;
    static std::map<const unsigned char*, EntpackteVorlage> vorlagen;
    std::lock_guard<std::mutex> lock(mutex);
    // The key is the stream's address, not its content. The entry is made before inflating, so a
    // failure is remembered with ok false and is neither retried nor logged again. Map nodes do
    // not move, so the returned reference stays valid after the lock is released.
    const auto [it, neu] = vorlagen.try_emplace(eingebettet);
    if (!neu)
        return it->second;
    EntpackteVorlage& vorlage = it->second;
    std::string text(entpackt, '\0');
    uLongf laenge = entpackt;
    const int rc = eingebettet ? ::uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, eingebettet, komprimiert)
                               : Z_DATA_ERROR;
    // zlib writes the real size back into laenge. If 1000 bytes are announced and 900 come out, rc
    // is Z_OK but the template is still refused.
    if (rc == Z_OK && laenge == entpackt) {
        vorlage.ok = true;
        vorlage.text = std::move(text);
    } else {
        logText(4, "Die eingebettete Druckvorlage konnte nicht entpackt werden, zlib-Fehler ", rc);
    }
    return vorlage;
}

} // namespace

const std::string& PrintUtils::druckvorlageEinstellung()
{
    static const std::string key("Druck.Vorlage.Extern");
    return key;
}

bool PrintUtils::getPageDescription(iface::IHostContext* kontext, const unsigned char* eingebettet,
                                    uint32_t komprimiert, uint32_t entpackt, std::string& vorlage)
{
    vorlage.clear();
    if (const auto settings = einstellungen(kontext)) {
        if (settings->getString(druckvorlageEinstellung(), vorlage) != 0)
            logLine(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
        // The declaration may stand anywhere in the text, so leading blanks do not turn a template
        // into a path.
        if (!vorlage.empty() && vorlage.find("<?xml") == std::string::npos &&
            !leseVorlagendatei(kontext, vorlage))
            return false;
    }
    if (!vorlage.empty()) {
        logLine(2, "oska::yuq2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    const EntpackteVorlage& carried = entpacke(eingebettet, komprimiert, entpackt);
    vorlage = carried.text;
    return carried.ok;
}

} // namespace oska::yuq2
