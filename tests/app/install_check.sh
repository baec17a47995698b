#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that the program, its
# data and the three command-line tools are there, each with a manual page
# that man renders and that names every command the tool's --help lists.
# Usage: install_check.sh BUILD_DIR CMAKE
set -eu
build=$1
cmake=$2
# A build folder that made only some programs (the sanitizer build) cannot
# be installed: the test is skipped there.
for built in bin/ludorine bin/ludorine-dico bin/ludorine-save bin/ludorine-scrabble bin/LDico.ox; do
  if [ ! -e "$build/$built" ]; then
    echo "SKIP: $built is not built in $build"
    exit 77
  fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }
test -x "$prefix/bin/ludorine" || fail "bin/ludorine missing"
test -f "$prefix/share/ludorine/LDico.ox" || fail "share/ludorine/LDico.ox missing"
for tool in ludorine-dico ludorine-save ludorine-scrabble; do
  test -x "$prefix/bin/$tool" || fail "bin/$tool missing"
  page="$prefix/share/man/man1/$tool.1"
  test -f "$page" || fail "share/man/man1/$tool.1 missing"
  "$prefix/bin/$tool" --version | grep -q "^$tool " || fail "$tool --version"
  if command -v man >/dev/null 2>&1; then
    rendered=$(MANWIDTH=100 man -l -P cat "$page" 2>&1) || fail "man -l $page: $rendered"
    echo "$rendered" | grep -q "^NOM" || fail "$page renders no NOM section"
    echo "$rendered" | grep -q "CODE DE SORTIE" || fail "$page has no exit statuses"
  else
    echo "man is not installed: the rendering of $tool.1 is not checked"
  fi
done
# Every command of ludorine-dico is described in its manual page.
for command in $("$prefix/bin/ludorine-dico" --help | sed -n '/^Commandes/,/^$/s/^  \([a-z-]*\) .*/\1/p'); do
  grep -q "^\.BI \"$command " "$prefix/share/man/man1/ludorine-dico.1" || fail "ludorine-dico.1 misses $command"
done
echo "installed: $(cd "$prefix" && find bin share/man -type f | sort | tr '\n' ' ')"
