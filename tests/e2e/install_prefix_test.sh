#!/usr/bin/env bash
# Installs the build into an unusual prefix, checks the shipped files are where desktops look for
# them (the word lists for Load Words among them), and runs the installed program: it must find
# its starter words without any data folder beside it.
set -euo pipefail
build=$1
python=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/opt/odd\ place
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

app_id=$(sed -n 's/^set(GALLOWSBY_APP_ID "\(.*\)")$/\1/p' "$here/../../CMakeLists.txt")
for file in bin/gallowsby \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/16x16/apps/$app_id.png" \
    "share/icons/hicolor/128x128/apps/$app_id.png" share/man/man6/gallowsby.6.gz \
    share/doc/gallowsby/copyright share/gallowsby/words/starter-words-en.txt \
    share/gallowsby/words/starter-words-fr.txt share/gallowsby/words/starter-words-de.txt \
    share/gallowsby/words/starter-words-es.txt; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
if find "$prefix" -name '*.wav' | grep -q .; then
    echo "FAIL: the sounds are built into the program, not installed beside it"
    exit 1
fi

cd "$work"
"$python" "$here/start_and_close.py" "$prefix/bin/gallowsby"
