#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed metainfo as a software centre reads it: it validates, pedantic issues shown;
# it names the developer both ways (<developer id> with its <name>, and AppStream 0.16's
# <developer_name>); its Qt <translation> points at installed .qm files, one for each language;
# it has a summary of at most 35 characters (Flathub's limit) in English and in each language,
# and each language's name, description and captions;
# a homepage when one is expected; and a display requirement no larger than the shorter side of
# the smallest screen the screen tests lay the game out on.
# Usage: metainfo_test.sh PREFIX APP_ID HOMEPAGE LANGUAGES SMALLEST_SCREEN_JSON
#   PREFIX holds share/; HOMEPAGE is the homepage it must name, or empty for none;
#   LANGUAGES is a list such as "de el es fr it pt_BR".
set -euo pipefail
prefix=$1 id=$2 homepage=$3 languages=$4 smallest=$5
metainfo=$prefix/share/metainfo/$id.metainfo.xml
# Characters, not bytes, are counted.
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[[ -f $metainfo ]] || { echo "FAIL: no metainfo at $metainfo"; exit 1; }

appstreamcli validate --no-net --pedantic --explain "$metainfo" || fail "appstreamcli validate"

# The developer, as AppStream 1.0 wants it and as 0.16 still needs it.
developer=$(tr '\n' ' ' <"$metainfo" | grep -oE '<developer id="[^"]+">[[:space:]]*<name>[^<]+</name>' || true)
[[ -n $developer ]] || fail "no <developer id=...> with a <name>"
grep -qE '<developer_name>[^<]+</developer_name>' "$metainfo" || fail "no <developer_name>"

# The translation domain, relative to share/, and a compiled translation for every language.
domain=$(sed -n 's:.*<translation type="qt">\(.*\)</translation>.*:\1:p' "$metainfo")
if [[ -z $domain ]]; then
  fail "no <translation type=\"qt\">"
else
  for language in $languages; do
    qm=$prefix/share/${domain}_$language.qm
    # A .qm file starts with Qt's magic number.
    if [[ ! -f $qm ]]; then
      fail "no translation $qm"
    elif [[ $(od -An -tx1 -N4 "$qm" | tr -d ' ') != 3cb86418 ]]; then
      fail "$qm is not a Qt translation"
    fi
  done
fi

# One summary per language, each within 35 characters once its entities are read.
declare -A summary=()
while IFS='|' read -r language text; do
  text=${text//&lt;/<} text=${text//&gt;/>} text=${text//&quot;/\"} text=${text//&apos;/\'}
  text=${text//&amp;/&}
  summary[${language:-en}]=$text
done < <(sed -n 's:.*<summary\( xml\:lang="\([^"]*\)"\)\{0,1\}>\(.*\)</summary>.*:\2|\3:p' "$metainfo")
for language in en $languages; do
  text=${summary[$language]-}
  if [[ -z $text ]]; then
    fail "no summary in $language"
  elif ((${#text} > 35)); then
    fail "the $language summary has ${#text} characters, more than 35: '$text'"
  else
    echo "summary $language (${#text}): $text"
  fi
done

# Every language's whole text, as its .store gives it: the name, the description's paragraph
# and its four points, and a caption of each screenshot where there are screenshots.
content=$(<"$metainfo")
shots=$(grep -c '<screenshot[ >]' <<<"$content" || true)
for language in $languages; do
  for tag_count in "name 1" "p 1" "li 4" "caption $shots"; do
    read -r tag count <<<"$tag_count"
    found=$(grep -c "<$tag xml:lang=\"$language\">" <<<"$content" || true)
    ((found == count)) || fail "$language has $found <$tag>, not $count"
  done
done

if [[ -n $homepage ]]; then
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "no homepage $homepage"
fi

# The smallest screen the game fits, as a store filters by it: the shorter side of the tested
# netbook screen, so that the promise is the one the scaling tests keep.
side=$(python3 -c 'import json,sys; s=json.load(open(sys.argv[1]))["screens"][0]; print(min(s["width"], s["height"]))' "$smallest")
length=$(tr '\n' ' ' <"$metainfo" |
  sed -n 's:.*<requires>[[:space:]]*<display_length compare="ge">\([0-9]*\)</display_length>.*:\1:p')
if [[ -z $length ]]; then
  fail "no <requires><display_length compare=\"ge\">"
elif ((length != side)); then
  fail "the metainfo requires a display of $length px, the smallest screen tested has $side"
fi

((failures == 0)) || exit 1
echo "$metainfo: valid, with its developer, its translations and short summaries"
