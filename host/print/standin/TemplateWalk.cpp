/*
 * Plays the print engine for one block: it walks the template's forms, blocks, repetitions and
 * fields, and calls the plug-in's attendants, fixation and conditions at each step. The fixation
 * runs first and its exports become globals; then the page outputs are evaluated and the forms
 * walked. Going down, the walk keeps a stack of contexts, a local variable scope per level and the
 * instances fixed by the enclosing repetitions, from which a field's indices are built. Printed
 * fields go to the recorder at once, and everything else is gathered in the record that run()
 * returns.
 */
#include "host/print/standin/TemplateWalk.h"

#include <algorithm>
#include <set>

#include "host/print/standin/EngineConditions.h"
#include "host/print/iface/FormatFixationExternalClass.h"
#include "host/print/iface/VariableNames.h"

namespace oska::print2 {

namespace iface = plugin2::iface;
using nlohmann::json;

namespace {
// Variables with this prefix belong to a single field: they are cleared before it and recorded
// after it.
constexpr const char* FELD_PREFIX = "feld.";
// The engine's own version, which the program-version line shows.
constexpr const char* ENGINE_VERSION = "1, 0, 0";

// Counts slashes, so "/f/g" has 2 levels and a repetition over it varies the index at position 1.
std::size_t levels(const std::string& pfad) { return static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/')); }

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
} // namespace

TemplateWalk::TemplateWalk(const PrintTemplate& vorlage, ObjectFactory& factory, iface::IPrintDaten& daten,
                           int32_t druckmodus, PrintRecorder& recorder)
    : vorlage_(vorlage), factory_(factory), daten_(daten), service_(new DataSetServiceOSKaDataImpl(&daten)),
      recorder_(recorder)
{
    // Registered under its name so that plug-in classes can find it through the state; this has to
    // come before the fixation runs.
    state_.registerService(DataSetServiceOSKaDataImpl::getDataSetServiceName(), service_);
    setUpGlobals(druckmodus);
}

void TemplateWalk::setUpGlobals(int32_t druckmodus)
{
    FormatStateVariables& globals = *state_.globals();
    for (const auto& [name, value] : vorlage_.globals)
        globals.setStringVariable(name, value);
    // Set after the template's constants, so the engine's values win over a constant of the same
    // name.
    globals.setIntVariable(getOSKAPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    globals.setStringVariable("oska.print.oskaPrintVersion", ENGINE_VERSION);
    globals.setStringVariable("oska.betriebsmodus", "2");  // a client
}

void TemplateWalk::createAttendants()
{
    for (const TemplateComponent& c : vorlage_.attendants) {
        // A component whose class does not yield an IteratorAttendant is left out, and the print
        // goes on without it.
        auto attendant = factory_.create(c.klassenname).dynamicCast<IteratorAttendant>();
        if (!attendant)
            continue;
        BaseIntrusivePtr<SimplyTypedMap> variables(new SimplyTypedMap());
        for (const auto& [name, value] : c.variables)
            variables->setStringVariable(name, value);
        attendant->setName(c.name);
        attendant->setVariables(variables);
        attendants_.push_back(attendant);
    }
}

json TemplateWalk::runFixation()
{
    auto fixation = factory_.create(vorlage_.fixationClass).dynamicCast<FormatFixationExternalClass>();
    if (!fixation)
        return json::object();
    BaseIntrusivePtr<SimplyTypedMap> parameter(new SimplyTypedMap());
    for (const auto& [name, value] : vorlage_.fixationParameters)
        parameter->setStringVariable(name, value);
    BaseIntrusivePtr<SimplyTypedMap> exports(new SimplyTypedMap());
    // The declared export names travel as the fixation's arguments.
    const FixationArguments argumente(vorlage_.exportNames.begin(), vorlage_.exportNames.end());
    fixation->evaluate(&state_, argumente, parameter.get(), exports.get());
    // The exports are read only after this call.
    fixation->postEvaluate();
    json result = json::object();
    for (const auto& [name, value] : exports->getStringVariables()) {
        // Exports overwrite globals of the same name and are visible to the attendants and
        // conditions that run later.
        state_.globals()->setStringVariable(name, value);
        result[name] = value;
    }
    return result;
}

json TemplateWalk::run()
{
    // Attendants are appended here and the condition counts are moved out at the end, so one walk
    // object serves one run.
    createAttendants();
    json record = json::object();
    record["block"] = daten_.getNutzdatenblockIndex();
    record["pdf"] = daten_.getDateiname();
    // Must come before beginDokument, so that attendants already find the exported globals.
    record["exports"] = runFixation();
    for (const auto& a : attendants_)
        a->beginDokument(&state_);
    // No form is open yet, so these conditions have no local scope and no current data field to
    // ask.
    for (const std::string& ausgabe : vorlage_.ausgaben)
        evaluateLayout(ausgabe);
    uint32_t nummer = 0;
    // Numbers count only the forms that have data: if the second of three has none, the others get
    // 1 and 2.
    for (const TemplateElement& v : vorlage_.vordrucke)
        if (hasData("/" + v.attribute("name") + "/"))
            walkVordruck(v, ++nummer);
    for (const auto& a : attendants_)
        a->endDokument(&state_);

    // Taken after endDokument, so globals set by attendants at the very end are included.
    record["globals"] = state_.globals()->getOwnVariablesAsText();
    json texte = json::array();
    // The contexts were kept and are read only now, so the text recorded is the one the attendants
    // left in them.
    for (const auto& [kontext, context] : blockTexte_) {
        std::string text;
        context->getStringVariable("block.text", text);
        texte.push_back({{"kontext", kontext}, {"text", text}});
    }
    record["blockTexts"] = std::move(texte);
    record["conditions"] = std::move(bedingungen_);
    return record;
}

void TemplateWalk::walkVordruck(const TemplateElement& vordruck, uint32_t nummer)
{
    // Both objects live only for this form; an attendant must not keep the pointer it gets beyond
    // endVordruck.
    const formatting::templates::indexed::FormatTemplateAbstract definition(vordruck.attribute("vorlageRef"));
    const formatting::templates::indexed::FormatTemplateInstanceAbstract instanz(definition);
    vordruckNummer_ = nummer;
    kontexte_.push_back("/" + vordruck.attribute("name"));
    // The scope opens before the begin calls and closes after the end calls, so attendants can
    // leave variables in it at the start and still read them at the end. Blocks and repetitions
    // follow the same order.
    state_.openLocalScope();
    for (const auto& a : attendants_)
        a->beginVordruck(&state_, &instanz, nummer);
    walkChildren(vordruck);
    for (const auto& a : attendants_)
        a->endVordruck(&state_, &instanz, nummer);
    state_.closeLocalScope();
    kontexte_.pop_back();
}

void TemplateWalk::walkChildren(const TemplateElement& element)
{
    // An element with any other tag is skipped together with its children.
    for (const TemplateElement& child : element.children) {
        if (child.tag == "block")
            walkBlock(child);
        else if (child.tag == "wiederholungsblock")
            walkRepetition(child);
        else if (child.tag == "statischerinhalt")
            walkStatic(child);
        else if (child.tag == "feld")
            walkField(child);
    }
}

void TemplateWalk::walkBlock(const TemplateElement& block)
{
    // A block gets its own variables but pushes no context: static texts in it are still recorded
    // under the enclosing form or repetition.
    state_.openLocalScope();
    for (const auto& a : attendants_)
        a->beginBlock(&state_);
    walkChildren(block);
    for (const auto& a : attendants_)
        a->endBlock(&state_);
    state_.closeLocalScope();
}

void TemplateWalk::walkRepetition(const TemplateElement& wiederholung)
{
    const std::string kontext = wiederholung.attribute("kontext");
    const std::size_t position = levels(kontext) - 1;
    // A missing or unreadable maximum gives 0, as does a negative one, and then nothing is
    // printed.
    const long max = std::max(0L, std::strtol(wiederholung.attribute("max").c_str(), nullptr, 10));
    const std::optional<uint32_t> aeussererMzi = mzi_;
    std::size_t gedruckt = 0;
    // The set belongs to the instanzen_ cache, and nested repetitions add entries to that cache
    // during the loop. Its container must therefore keep references valid while it grows, as
    // std::map does.
    for (const int32_t instanz : instancesOf(kontext)) {
        // Counted before the test: with a maximum of 2 and the instances 1, 4 and 7, the third
        // pass reaches 3 and ends the loop, so 1 and 4 are printed in ascending order.
        if (static_cast<long>(++gedruckt) > max)
            break;
        // From here on, inner repetitions and fields select their data by this instance.
        fixedIndices_[position] = instanz;
        mzi_ = static_cast<uint32_t>(instanz);
        kontexte_.push_back(kontext);
        state_.openLocalScope();
        for (const auto& a : attendants_)
            a->beginMziBereich(&state_, &wiederholung, instanz);
        walkChildren(wiederholung);
        for (const auto& a : attendants_)
            a->endMziBereich(&state_, &wiederholung, instanz);
        state_.closeLocalScope();
        kontexte_.pop_back();
    }
    // The position is free again for what follows, and the enclosing repetition's instance number
    // comes back.
    fixedIndices_.erase(position);
    mzi_ = aeussererMzi;
}

void TemplateWalk::walkStatic(const TemplateElement& inhalt)
{
    BaseIntrusivePtr<FormatContext> context(new FormatContext());
    const auto text = inhalt.texts.find("block.text");
    const std::string blockText = text == inhalt.texts.end() ? std::string() : text->second;
    context->setStringVariable("block.text", blockText);
    // The stack cannot be empty here, since static content is reached only from within a form.
    context->setStringVariable("kontext", kontexte_.back());
    for (const auto& a : attendants_)
        a->processContext(&inhalt, context);
    // The test looks at the template's text, not at what the attendants made of it; texts without
    // a '$' are not recorded.
    if (blockText.find('$') != std::string::npos)
        blockTexte_.emplace_back(kontexte_.back(), context);
}

void TemplateWalk::walkField(const TemplateElement& feld)
{
    const std::string pfad = feld.attribute("id");
    const std::vector<int32_t> indizes = indicesFor(pfad);
    const DataSetServiceOSKaDataImpl::Eintrag* eintrag = service_->find(pfad, indizes);
    // Without data at exactly these indices the field is not printed: no attendant is called and
    // nothing is recorded.
    if (!eintrag)
        return;
    FormatStateVariables& lokal = local();
    // Fields of one scope share its store, so leftovers of the previous field would otherwise show
    // up in this one's record. The loop runs over a copy, which allows removing from the store
    // meanwhile.
    for (const auto& [name, value] : lokal.getOwnVariablesAsText())
        if (startsWith(name, FELD_PREFIX))
            lokal.removeVariable(name);
    const auto feldtext = feld.texts.find("feldtext");
    lokal.setStringVariable("feldtext", feldtext == feld.texts.end() ? std::string() : feldtext->second);
    lokal.setStringVariable("zeilennummer", feld.attribute("zeilennummer"));
    // A switch the field does not set is removed, not left alone, or the value of an earlier field
    // in the same scope would still apply.
    for (const char* schalter : {"oberflaechenwertDrucken", "jaWert"}) {
        if (feld.attributes.count(schalter))
            lokal.setStringVariable(schalter, feld.attribute(schalter));
        else
            lokal.removeVariable(schalter);
    }

    BaseIntrusivePtr<DataField> field = service_->makeDataField(pfad, *eintrag, vordruckNummer_, mzi_);
    // Set before the attendants and conditions run, as they may ask the service for the current
    // field, and cleared again once they are done.
    service_->setCurrentDataField(field);
    for (const auto& a : attendants_)
        a->beginDataField(&state_, &feld, field);
    evaluateLayout(feld.attribute("vorlageRef"));
    for (const auto& a : attendants_)
        a->endDataField(&state_, &feld, field);
    service_->setCurrentDataField({});

    // Collected after endDataField, so the variables set by attendants and by conditions are both
    // in the record.
    json variablen = json::object();
    for (const auto& [name, value] : lokal.getOwnVariablesAsText())
        if (startsWith(name, FELD_PREFIX))
            variablen[name] = value;
    recorder_.field({{"id", pfad}, {"indices", indizes}, {"variables", std::move(variablen)}});
    ++gedruckteFelder_;
}

void TemplateWalk::evaluateLayout(const std::string& vorlage)
{
    const auto it = vorlage_.bedingteVorlagen.find(vorlage);
    if (it == vorlage_.bedingteVorlagen.end())
        return;
    for (const TemplateAlternative& alternative : it->second) {
        const bool antwort = evaluateCondition(alternative);
        // Counts the answers per condition class. Alternatives behind the first true one are not
        // evaluated and so not counted: false then true among three leaves the third untouched.
        json& zaehler = bedingungen_[alternative.bedingung];
        if (!zaehler.is_object())
            zaehler = {{"true", 0}, {"false", 0}};
        zaehler[antwort ? "true" : "false"] = zaehler[antwort ? "true" : "false"].get<int>() + 1;
        if (antwort)
            return;
    }
}

bool TemplateWalk::evaluateCondition(const TemplateAlternative& alternative)
{
    // The engine's own conditions come first. An empty result means the name is not one of them
    // and goes to the factory, whereas a contained false is a real answer.
    if (const auto eigene = evaluateEngineCondition(alternative.bedingung, alternative.parameter, state_))
        return *eigene;
    using formatting::finder::FormatConditionalAssignmentPredicate;
    auto bedingung = factory_.create(alternative.bedingung).dynamicCast<FormatConditionalAssignmentPredicate>();
    // An unknown condition class counts as not met, so the next alternative gets its turn.
    if (!bedingung)
        return false;
    bedingung->setParameters(alternative.parameter);
    return bedingung->evaluate(&state_);
}

bool TemplateWalk::hasData(const std::string& prefix) const
{
    const auto& eintraege = service_->eintraege();
    // An empty index list sorts before any other, so this finds the first entry at or after the
    // prefix. The prefix ends in a slash, which keeps "/ab/x" from matching "/a/".
    const auto it = eintraege.lower_bound(DataSetServiceOSKaDataImpl::Schluessel(prefix, {}));
    return it != eintraege.end() && startsWith(it->first.first, prefix);
}

const std::set<int32_t>& TemplateWalk::instancesOf(const std::string& kontext)
{
    const std::size_t position = levels(kontext) - 1;
    // Only the enclosing repetitions' instances select; the positions they fix, and their values.
    std::vector<std::size_t> positionen;
    std::vector<int32_t> werte;
    for (const auto& [p, instanz] : fixedIndices_) {
        if (p < position) {
            positionen.push_back(p);
            werte.push_back(instanz);
        }
    }
    // The key holds which outer positions are fixed but not their values. One pass over the data
    // thus serves each combination of outer instances, and later calls only look up their own; the
    // entries must not change during the walk.
    auto [index, neu] = instanzen_.try_emplace(InstanzSchluessel(kontext, positionen));
    if (neu) {
        const std::string prefix = kontext + "/";
        const auto& eintraege = service_->eintraege();
        for (auto it = eintraege.lower_bound(DataSetServiceOSKaDataImpl::Schluessel(prefix, {}));
             it != eintraege.end() && startsWith(it->first.first, prefix); ++it) {
            const std::vector<int32_t>& indizes = it->first.second;
            // Entries with too few indices have no instance at this level. The test also covers
            // the reads below, as the fixed positions are all smaller.
            if (indizes.size() <= position)
                continue;
            std::vector<int32_t> umgebung;
            for (const std::size_t p : positionen)
                umgebung.push_back(indizes[p]);
            // For "/f/g" with position 0 fixed, the indices (1,1), (1,2) and (2,1) give the
            // instances 1 and 2 under outer instance 1, and instance 1 under outer instance 2.
            index->second[umgebung].insert(indizes[position]);
        }
    }
    // Static, because the method returns a reference and needs an empty set that outlives the
    // call.
    static const std::set<int32_t> keine;
    const auto it = index->second.find(werte);
    return it == index->second.end() ? keine : it->second;
}

std::vector<int32_t> TemplateWalk::indicesFor(const std::string& pfad) const
{
    // Levels that no repetition fixes get index 1: "/f/g/x" inside a repetition that fixes
    // position 1 to 3 gives 1, 3, 1.
    std::vector<int32_t> indizes(levels(pfad), 1);
    for (const auto& [position, instanz] : fixedIndices_)
        if (position < indizes.size())
            indizes[position] = instanz;
    return indizes;
}

FormatStateVariables& TemplateWalk::local() const
{
    BaseIntrusivePtr<FormatStateVariables> store;
    state_.getScopeVariables(store, FormatState::SCOPE_LOCAL);
    return *store;  // a vordruck always opens one; the state keeps it alive
}

} // namespace oska::print2
