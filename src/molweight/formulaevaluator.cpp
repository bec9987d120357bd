#include "molweight/formulaevaluator.h"

#include "data/elementstore.h"
#include "molweight/formulatokenizer.h"

namespace quorvin {

namespace {

bool StartsUnit(const FormulaToken& token)
{
    return token.Kind == FormulaTokenKind::Element || token.Kind == FormulaTokenKind::Open;
}

char ClosingBracketFor(std::string_view open)
{
    return open == "[" ? ']' : ')';
}

// One evaluation: a recursive-descent reader over the token stream, one
// token of look-ahead. Every Parse* function returns false once an error is
// recorded, and the callers unwind without reading further.
class Evaluator {
public:
    explicit Evaluator(std::string_view formula) : tokens_(formula) {}

    FormulaResult Run()
    {
        double mass = 0.0;
        if (Advance() && ParseFormula(mass))
            return {mass, std::nullopt};
        return {0.0, std::move(error_)};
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
    bool Multiply(double& mass, int factor, const FormulaToken& at)
    {
        mass *= factor;
        return mass <= MaxMass || Fail(FormulaErrorKind::MassTooLarge, at);
    }

    bool Add(double& sum, double mass, const FormulaToken& at)
    {
        sum += mass;
        return sum <= MaxMass || Fail(FormulaErrorKind::MassTooLarge, at);
    }

    // formula := part { separator part } End
    bool ParseFormula(double& total)
    {
        if (!ParsePart(total))
            return false;
        while (token_.Kind == FormulaTokenKind::Separator) {
            const FormulaToken separator = token_;
            if (!Advance())
                return false;
            if (token_.Kind == FormulaTokenKind::End)
                return Fail(FormulaErrorKind::NothingAfterSeparator, separator);
            double part = 0.0;
            if (!ParsePart(part) || !Add(total, part, separator))
                return false;
        }
        return token_.Kind == FormulaTokenKind::End || Unexpected(token_);
    }

    // part := [coefficient] unit { unit }
    bool ParsePart(double& mass)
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
    bool ParseUnits(int depth, double& sum)
    {
        sum = 0.0;
        do {
            const FormulaToken start = token_;
            double mass = 0.0;
            if (!ParseUnit(depth, mass) || !Add(sum, mass, start))
                return false;
        } while (StartsUnit(token_));
        return true;
    }

    // unit := (element | group) [count]
    bool ParseUnit(int depth, double& mass)
    {
        if (token_.Kind == FormulaTokenKind::Element) {
            mass = Element(token_.AtomicNumber).AtomicMass;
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
    bool ParseGroup(int depth, double& mass)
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
    return Evaluator(formula).Run();
}

}  // namespace quorvin
