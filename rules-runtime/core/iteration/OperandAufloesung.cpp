/*
 * Converts between the forms an operand takes: text is parsed into an OperandSpec, and a spec at a
 * state, or a name with a state, becomes an identifier. A state holds the sub-area and the
 * repetition indices in one vector, sub-area first, while an identifier keeps them apart, so the
 * functions here split the vector or shift positions by one. Parsing is recursive, because the
 * template after '#' may itself be an operand.
 */
#include "rules-runtime/core/iteration/OperandAufloesung.h"

#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// The index a layer's start names at a state; position -1 is the start layer.
int32_t loeseLayerAuf(int32_t start, int32_t position, const IterationState& zustand)
{
    if (start == INDEX_VERKNUEPFT) {
        return INDEX_SEMANTISCH;
    }
    // The shift by one skips the sub-area at element 0, and position -1 lands exactly on it. A
    // state that is too short makes at() throw std::out_of_range.
    if (start == INDEX_AUS_ITERATION) {
        return zustand.getIndizes().at(static_cast<std::size_t>(position + 1));
    }
    return start;
}

// Quoted text is a literal and loses its first and last character, the last one without a test
// that it is a quote. Text that does not begin with a quote is parsed as an operand of its own, so
// a template can carry a further '#' template.
SemanticIndexTemplate templateAusText(const std::string& text)
{
    if (text.empty()) {
        return SemanticIndexTemplate::ausText(std::string());
    }
    if (text.front() == '"') {
        return SemanticIndexTemplate::ausText(text.size() < 2 ? std::string() : text.substr(1, text.size() - 2));
    }
    return SemanticIndexTemplate(parseOperand(text));
}

} // namespace

// At the state {2, 5, 7} an operand with start -1 and layers -1 and 3 gives sub-area 2 and indices
// {5, 3}.
RtInternalIdentifier getInternenIdentifier(const OperandSpec& operand, const IterationState& gegeben)
{
    // The outer state replaces the given one as a whole, for indices, template and key alike.
    // Without an outer state the given one is used, even if the operand asks for the outer.
    const IterationState& zustand = operand.istAeussererZustandVerwenden() && gegeben.getAeussererZustand() != nullptr
                                        ? *gegeben.getAeussererZustand()
                                        : gegeben;
    std::vector<int32_t> indizes;
    indizes.reserve(operand.getLayers().size());
    bool semantisch = false;
    int32_t position = 0;
    for (const auto& layer : operand.getLayers()) {
        if (layer.istBereich()) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        const int32_t index = loeseLayerAuf(layer.start, position++, zustand);
        semantisch = semantisch || index == INDEX_SEMANTISCH;
        indizes.push_back(index);
    }
    const int32_t usb = loeseLayerAuf(operand.getStart().start, -1, zustand);
    SemanticIndexSpec spec =
        operand.getIndexTemplate() != nullptr ? operand.getIndexTemplate()->aufloesen(zustand) : SemanticIndexSpec();
    // The operand's own template has precedence; the state's key only fills in when a layer is
    // semantic and the template yields no spec.
    if (semantisch && spec.istOhne()) {
        spec = SemanticIndexSpec(zustand.getSchluessel());
    }
    return RtInternalIdentifier(operand.getFeldName(), std::move(indizes), static_cast<uint32_t>(usb),
                                operand.getZweitname(), spec);
}

RtInternalIdentifier identifierAusZustand(const std::string& name, const IterationState& zustand,
                                          const std::string& zweitname, const SemanticIndexSpec& spec)
{
    return identifierAusZustand(FeldName::aus(name), zustand, zweitname, spec);
}

// The state {1, -6, 3} with key K and no given spec yields sub-area 1, indices {-4, 3} and K as
// semantic index.
RtInternalIdentifier identifierAusZustand(const FeldName::Zeiger& name, const IterationState& zustand,
                                          const std::string& zweitname, const SemanticIndexSpec& spec)
{
    const auto& kombiniert = zustand.getIndizes();
    std::vector<int32_t> indizes;
    // An empty state has no sub-area to skip, and begin() + 1 would then be out of bounds; the
    // identifier gets no indices and KEIN_USB instead.
    if (!kombiniert.empty()) {
        indizes.assign(kombiniert.begin() + 1, kombiniert.end());
    }
    SemanticIndexSpec vorbereitet;
    // The marker is replaced even when the caller gives a spec; that spec then wins over the key
    // at the return. The search ends at the first hit, so a second linked marker would stay as it
    // is.
    for (auto& index : indizes) {
        if (index == INDEX_VERKNUEPFT) {
            index = INDEX_SEMANTISCH;
            vorbereitet = SemanticIndexSpec(zustand.getSchluessel());
            break;
        }
    }
    const int32_t usb = kombiniert.empty() ? KEIN_USB : kombiniert.front();
    return RtInternalIdentifier(name, std::move(indizes), static_cast<uint32_t>(usb), zweitname,
                                spec.istOhne() ? vorbereitet : spec);
}

RtInternalIdentifier identifierAusZustand(const std::string& name, const IterationState& zustand)
{
    return identifierAusZustand(name, zustand, std::string(), SemanticIndexSpec());
}

// Start and end of each layer are equal, so getInternenIdentifier accepts the result instead of
// rejecting it as a range.
OperandSpec operandAusIdentifier(const RtInternalIdentifier& identifier)
{
    const auto usb = static_cast<int32_t>(identifier.getUsb());
    std::vector<LayerSpec> layers;
    for (const int32_t index : identifier.getIndizes()) {
        layers.push_back(LayerSpec{index, index});
    }
    return OperandSpec(identifier.getName(), LayerSpec{usb, usb}, std::move(layers), SemanticIndexTemplate(),
                       !identifier.istContainerName(), identifier.getZweitname(), nullptr, false);
}

LayerSpec parseIndexToken(const std::string& token)
{
    if (token == "e") {
        return LayerSpec{INDEX_AUS_ITERATION, INDEX_AUS_ITERATION};
    }
    // The markers must be recognised before the split, since their minus sign would otherwise be
    // taken for the separator of a range.
    for (const int32_t marker : {KEIN_USB, INDEX_SEMANTISCH, INDEX_VERKNUEPFT}) {
        if (token == std::to_string(marker)) {
            return LayerSpec{marker, marker};
        }
    }
    // A single number is both the first and the last piece: "5" gives (5, 5), "1-99" gives (1,
    // 99).
    const auto teile = splitByChar(token, '-');
    return LayerSpec{boost::lexical_cast<int32_t>(teile.front()), boost::lexical_cast<int32_t>(teile.back())};
}

// In "a@0@e->b#c@1" the template is "c@1", the second name "b", the start (0, 0) and the only
// layer (-1, -1).
OperandSpec parseOperand(const std::string& text)
{
    OperandSpecBuilder builder;
    std::string rest = text;
    // The template is cut off first because it may contain "->" and '@' itself, which would
    // otherwise be read as parts of the outer operand.
    const auto raute = rest.find('#');
    if (raute != std::string::npos) {
        builder.setIndexTemplate(templateAusText(rest.substr(raute + 1)));
        rest.erase(raute);
    }
    const auto pfeil = rest.find("->");
    if (pfeil != std::string::npos) {
        builder.setZweitname(rest.substr(pfeil + 2));
        rest.erase(pfeil);
    }
    // Trimming follows the cuts, so spaces before "->" or '#' go as well; those in the second name
    // are kept.
    boost::algorithm::trim_if(rest, [](char c) { return c == ' '; });
    const auto teile = splitByChar(rest, '@');
    if (teile.size() < 2) {
        throw std::invalid_argument("Operand '" + text + "' hat keinen Start-Index.");
    }
    const LayerSpec start = parseIndexToken(teile[1]);
    builder.setName(teile[0]).setStart(start.start, start.ende);
    for (std::size_t i = 2; i < teile.size(); ++i) {
        const LayerSpec layer = parseIndexToken(teile[i]);
        builder.addRange(layer.start, layer.ende);
    }
    return builder.build();
}

} // namespace sorvikrules_52_0
