#pragma once

// The molecular weight calculator: a formula typed by the user becomes its
// molar mass, or an error that says what is wrong and where.
//
// How data flows through this folder:
//   UTF-8 text -> FormulaTokenizer (formulatokenizer.h): element symbols
//   looked up in the element store (elementsymbol.h), counts, brackets,
//   separators, with blanks skipped
//   -> EvaluateFormula (formulaevaluator.h): a recursive-descent evaluator
//   that sums atomic masses in double precision and stops at the first error
//   -> FormulaResultText / FormulaErrorMessage (formulatext.h, formulaerror.h):
//   the result field's text, and the reason for the status bar and tooltip.
//
// The formula language:
//   formula  := part { separator part }
//   part     := [coefficient] unit { unit }       coefficient multiplies the part
//   unit     := (element | group) [count]
//   group    := "(" unit { unit } ")" | "[" unit { unit } "]"   nested to MaxGroupDepth
//   separator:= "." | "*" | U+00B7 MIDDLE DOT
//   element  := a symbol exactly as the store spells it, case-sensitive: "H",
//               "Na", "Uuo"; the neutron is never matched
//   count, coefficient := decimal digits, 1 to MaxCount
// White space between tokens is ignored: blanks, tabs, line ends and the
// Unicode spaces (a no-break space, say) that a formula copied from a web
// page or a document brings along. Anything else is an error.
//
// Everything here is plain C++ without Qt; it reads the element store and
// keeps no state between calls.

#include "molweight/formulaerror.h"
#include "molweight/formulaevaluator.h"
#include "molweight/formulatext.h"
