#!/usr/bin/env bash
# Brings translations/quorvin_*.ts up to date with the texts marked in src/
# (tr(), Translate and QUORVIN_TRANSLATABLE; see src/data/translation.h):
# new texts come in unfinished, texts no longer in the program go.
#
#   tools/update_translations.sh          update the files
#   tools/update_translations.sh --check  fail when they are not up to date
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
options=(-silent -locations none -no-obsolete -extensions cpp,h
    -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=QUORVIN_TRANSLATABLE)

if [ "${1:-}" = --check ]; then
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    cp translations/quorvin_*.ts "$copy"
    "$lupdate" "${options[@]}" src -ts "$copy"/quorvin_*.ts >/dev/null
    stale=0
    for file in translations/quorvin_*.ts; do
        if ! cmp -s "$file" "$copy/$(basename "$file")"; then
            echo "$file is not up to date with the texts of src/:" >&2
            diff -u "$file" "$copy/$(basename "$file")" | head -n 40 >&2 || true
            stale=1
        fi
    done
    if ((stale)); then
        echo "Run tools/update_translations.sh and translate what it adds." >&2
        exit 1
    fi
    echo "The translation files hold every text of the program."
    exit 0
fi
"$lupdate" "${options[@]}" src -ts translations/quorvin_*.ts
