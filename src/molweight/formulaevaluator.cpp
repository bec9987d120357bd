#include "molweight/formulaevaluator.h"

#include "data/elementstore.h"
#include "molweight/formulacomposition.h"
#include "molweight/formulatokenizer.h"

namespace quorvin {

namespace {

// What an evaluation sums: a mass in g/mole, or the atoms of each element.
// Both are bounded by the mass they stand for.
void SetElement(double& mass, int z)
{
    mass = Element(z).AtomicMass;
}

double MassOf(double mass)
{
    return mass;
}

void SetElement(ElementCounts& counts, int z)
{
    counts = ElementCounts();
    counts.Atoms[static_cast<std::size_t>(z)] = 1.0;
    counts.Mass = Element(z).AtomicMass;
}

double MassOf(const ElementCounts& counts)
{
    return counts.Mass;
}

void Scale(double& mass, int factor)
{
    mass *= factor;
}

void Scale(ElementCounts& counts, int factor)
{
    for (double& atoms : counts.Atoms)
        atoms *= factor;
    counts.Mass *= factor;
}

void AddTo(double& sum, double mass)
{
    sum += mass;
}

void AddTo(ElementCounts& sum, const ElementCounts& counts)
{
    for (std::size_t z = 0; z < sum.Atoms.size(); ++z)
        sum.Atoms[z] += counts.Atoms[z];
    sum.Mass += counts.Mass;
}

bool StartsUnit(const FormulaToken& token)
{
    return token.Kind == FormulaTokenKind::Element || token.Kind == FormulaTokenKind::Open;
}

char ClosingBracketFor(std::string_view open)
{
    return open == "[" ? ']' : ')';
}

// One evaluation: a recursive-descent reader over the token stream, one
// token of look-ahead, summing an Amount (a mass or the atoms of each
// element). Every Parse* function returns false once an error is recorded,
// and the callers unwind without reading further.
template <typename Amount>
class Evaluator {
public:
    explicit Evaluator(std::string_view formula) : tokens_(formula) {}

    // The amount of the whole formula, or the first error.
    std::optional<FormulaError> Run(Amount& total)
    {
        if (Advance() && ParseFormula(total))
            return std::nullopt;
        return std::move(error_);
    }

private:
    bool Advance()
    {
        FormulaError error;
        if (tokens_.Next(token_, error))
            return true;
        error_ = std::move(error);
        return false;
    }

    bool Fail(FormulaErrorKind kind, const FormulaToken& at)
    {
        error_ = {kind, at.Position, ShownText(at.Text)};
        return false;
    }

    // The error for a token that cannot come where it stands.
    bool Unexpected(const FormulaToken& token)
    {
        switch (token.Kind) {
        case FormulaTokenKind::Close: return Fail(FormulaErrorKind::UnmatchedBracket, token);
        case FormulaTokenKind::Count: return Fail(FormulaErrorKind::MisplacedCount, token);
        case FormulaTokenKind::Separator: return Fail(FormulaErrorKind::NothingBeforeSeparator, token);
        case FormulaTokenKind::End:
        case FormulaTokenKind::Element:
        case FormulaTokenKind::Open: break;
        }
        return Fail(FormulaErrorKind::NoElement, token);
    }

    // Multiplying and adding keep every value at or below MaxMass, so no sum
    // or product can overflow however long or deep the formula.
    bool Multiply(Amount& amount, int factor, const FormulaToken& at)
    {
        Scale(amount, factor);
        return MassOf(amount) <= MaxMass || Fail(FormulaErrorKind::MassTooLarge, at);
    }

    bool Add(Amount& sum, const Amount& amount, const FormulaToken& at)
    {
        AddTo(sum, amount);
        return MassOf(sum) <= MaxMass || Fail(FormulaErrorKind::MassTooLarge, at);
    }

    // formula := part { separator part } End
    bool ParseFormula(Amount& total)
    {
        if (!ParsePart(total))
            return false;
        while (token_.Kind == FormulaTokenKind::Separator) {
            const FormulaToken separator = token_;
            if (!Advance())
                return false;
            if (token_.Kind == FormulaTokenKind::End)
                return Fail(FormulaErrorKind::NothingAfterSeparator, separator);
            Amount part{};
            if (!ParsePart(part) || !Add(total, part, separator))
                return false;
        }
        return token_.Kind == FormulaTokenKind::End || Unexpected(token_);
    }

    // part := [coefficient] unit { unit }
    bool ParsePart(Amount& mass)
    {
        FormulaToken coefficient;
        coefficient.Count = 1;
        if (token_.Kind == FormulaTokenKind::Count) {
            coefficient = token_;
            if (!Advance())
                return false;
            // "CuSO4.5" and "5.H2O": a coefficient with nothing to multiply.
            if (token_.Kind == FormulaTokenKind::End || token_.Kind == FormulaTokenKind::Separator)
                return Fail(FormulaErrorKind::NoElement, token_);
        }
        if (!StartsUnit(token_))
            return Unexpected(token_);
        return ParseUnits(0, mass) && Multiply(mass, coefficient.Count, coefficient);
    }

    // unit { unit }, at a group depth
    bool ParseUnits(int depth, Amount& sum)
    {
        sum = Amount{};
        do {
            const FormulaToken start = token_;
            Amount mass{};
            if (!ParseUnit(depth, mass) || !Add(sum, mass, start))
                return false;
        } while (StartsUnit(token_));
        return true;
    }

    // unit := (element | group) [count]
    bool ParseUnit(int depth, Amount& mass)
    {
        if (token_.Kind == FormulaTokenKind::Element) {
            SetElement(mass, token_.AtomicNumber);
            if (!Advance())
                return false;
        } else if (!ParseGroup(depth, mass)) {
            return false;
        }
        if (token_.Kind != FormulaTokenKind::Count)
            return true;
        return Multiply(mass, token_.Count, token_) && Advance();
    }

    // group := "(" unit { unit } ")" | "[" unit { unit } "]"
    bool ParseGroup(int depth, Amount& mass)
    {
        const FormulaToken open = token_;
        if (depth == MaxGroupDepth)
            return Fail(FormulaErrorKind::NestingTooDeep, open);
        if (!Advance())
            return false;
        if (token_.Kind == FormulaTokenKind::Close) {
            if (token_.Text.front() != ClosingBracketFor(open.Text))
                return Fail(FormulaErrorKind::MismatchedBracket, token_);
            return Fail(FormulaErrorKind::EmptyGroup, open);
        }
        if (StartsUnit(token_) && !ParseUnits(depth + 1, mass))
            return false;
        switch (token_.Kind) {
        case FormulaTokenKind::Close:
            if (token_.Text.front() != ClosingBracketFor(open.Text))
                return Fail(FormulaErrorKind::MismatchedBracket, token_);
            return Advance();
        case FormulaTokenKind::End: return Fail(FormulaErrorKind::UnclosedGroup, open);
        case FormulaTokenKind::Separator: return Fail(FormulaErrorKind::SeparatorInGroup, token_);
        case FormulaTokenKind::Count: return Fail(FormulaErrorKind::MisplacedCount, token_);
        case FormulaTokenKind::Element:
        case FormulaTokenKind::Open: break;
        }
        return Fail(FormulaErrorKind::NoElement, token_);  // not reached: units are read until neither
    }

    FormulaTokenizer tokens_;
    FormulaToken token_;
    std::optional<FormulaError> error_;
};

}  // namespace

FormulaResult EvaluateFormula(std::string_view formula)
{
    double mass = 0.0;
    std::optional<FormulaError> error = Evaluator<double>(formula).Run(mass);
    if (error)
        return {0.0, std::move(error)};
    return {mass, std::nullopt};
}

std::optional<FormulaError> CountElements(std::string_view formula, ElementCounts& counts)
{
    counts = ElementCounts();
    return Evaluator<ElementCounts>(formula).Run(counts);
}

}  // namespace quorvin
