#!/bin/sh
# The game on a virtual X display in the language its desktop (LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG) or --lang asks for: the About, main and results windows and the help file speak it, and
# so do Qt's own buttons; in English, and in a language the game does not ship, every caption is
# the layout tables' English byte for byte. LANGUAGE counts except in the locale named C or POSIX
# (C.UTF-8 is another), the last --lang wins, and a bad one gives the desktop's language with one
# line on standard error. A settings file's language comes before --lang, and a system file that
# locks it keeps it against the user's file and --lang.
# Usage: game_in_language.sh path/to/game_in_language
set -eu

game=$1
. "$(dirname "$0")/../lib/harness.sh"
begin_work
failures=0
# Every case is checked, and the failures counted.
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A virtual display of our own, its number picked by the server.
start_xvfb
mkdir -m 700 "$work/runtime"
mkdir -p "$work/system/crustopolis" "$work/user/crustopolis"
# settings SYSTEM-FILE-TEXT USER-FILE-TEXT: the settings files the next checks read ("" for none).
settings() {
    rm -f "$work/system/crustopolis/crustopolis.conf" "$work/user/crustopolis/crustopolis.conf"
    [ -z "$1" ] || printf '%b' "$1" >"$work/system/crustopolis/crustopolis.conf"
    [ -z "$2" ] || printf '%b' "$2" >"$work/user/crustopolis/crustopolis.conf"
}

# check "ENVIRONMENT" "ARGUMENTS" LANGUAGE "HELP TITLE" "QT'S CANCEL" "COMPLAINT (or empty)"
# The windows' texts expected of each language:
check() {
    what="$1 | $2"
    # shellcheck disable=SC2086  # the environment and arguments are word lists
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$DISPLAY" \
        XDG_CONFIG_DIRS="$work/system" XDG_CONFIG_HOME="$work/user" CRUSTOPOLIS_RUN="$work" CRUSTOPOLIS_SUITE="${CRUSTOPOLIS_SUITE:-}" \
        QT_QPA_PLATFORM=xcb $1 "$game" $2 >"$work/out" 2>"$work/err" || { fail "$what: exit status $?"; return; }
    case $3 in
    en) words="yes|Visit Brightwick's Web Site|Pizza Oven, &Start|Sales Results, Return to Crustopolis" ;;
    de|de_CH) words="no|Brightwicks Website|Pizzaofen, &Start|Ergebnis des Tages, Zurück nach Crustopolis" ;;
    fr) words="no|Site de Brightwick|Four à pizza, &Jouer|Résultats du jour, Retour à Crustopolis" ;;
    es) words="no|Web de Brightwick|Horno, &Jugar|Resultados del día, Volver a Crustopolis" ;;
    pt_BR) words="no|Site da Brightwick|Forno, &Jogar|Resultado do dia, Voltar para Crustopolis" ;;
    it) words="no|Sito di Brightwick|Forno, &Gioca|Risultati della giornata, Torna a Crustopolis" ;;
    nl) words="no|Website van Brightwick|Pizzaoven, &Start|Resultaat van de dag, Terug naar Crustopolis" ;;
    pl) words="no|Strona Brightwick|Piec do pizzy, &Start|Wyniki dnia, Wróć do Crustopolis" ;;
    uk) words="no|Сайт Brightwick|Піч для піци, &Старт|Підсумки дня, Назад до Crustopolis" ;;
    esac
    printf '%s\n' "$words" | {
        IFS='|' read -r english about main results
        about=$(printf '%s' "$about" | sed 's/^\(.\)/\&\1/')
        printf 'language %s\nenglish-captions %s\nabout %s\nmain %s\nresults %s\nhelp %s\nqt-cancel %s\n' \
            "$3" "$english" "$about" "$main" "$results" "$4" "$5"
    } >"$work/expected"
    cmp -s "$work/out" "$work/expected" || fail "$what: got $(tr '\n' '/' <"$work/out"), expected $(tr '\n' '/' <"$work/expected")"
    complaints=$(grep '^crustopolis:' "$work/err" || true)
    [ "$complaints" = "$6" ] || fail "$what: standard error said \"$complaints\", expected \"$6\""
}

en="Crustopolis Help" de="Crustopolis-Hilfe" fr="Aide de Crustopolis" es="Ayuda de Crustopolis"
pt_BR="Ajuda de Crustopolis" it="Guida di Crustopolis" nl="Crustopolis-help" pl="Pomoc do gry Crustopolis"
uk="Довідка Crustopolis"
check "LANG=C.UTF-8" "" en "$en" Cancel ""
check "LANG=C" "" en "$en" Cancel ""
check "LANGUAGE=en LANG=de_DE.UTF-8" "" en "$en" Cancel ""
check "LANGUAGE=de" "" en "$en" Cancel ""  # no locale is the C locale
check "LC_ALL=C LANGUAGE=de LANG=de_DE.UTF-8" "" en "$en" Cancel ""
check "LANGUAGE=de LANG=C.UTF-8" "" de "$de" Abbrechen ""  # C.UTF-8 is not the C locale
check "LANGUAGE=de LANG=POSIX" "" en "$en" Cancel ""
check "LANGUAGE=de LANG=en_US.UTF-8" "" de "$de" Abbrechen ""
check "LANG=de_CH.UTF-8" "" de_CH "$de" Abbrechen ""
check "LC_ALL=fr_FR.UTF-8" "" fr "$fr" Annuler ""
check "LANG=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8" "" es "$es" Cancelar ""
check "LANG=es_MX.UTF-8" "" es "$es" Cancelar ""
check "LANG=pt_BR.UTF-8" "" pt_BR "$pt_BR" Cancelar ""
check "LANG=pt_PT.UTF-8" "" pt_BR "$pt_BR" Cancelar ""
check "LANG=it_IT.UTF-8" "" it "$it" Annulla ""
check "LANG=de_DE.UTF-8" "--lang pt-BR" pt_BR "$pt_BR" Cancelar ""
check "LANG=nl_NL.UTF-8" "" nl "$nl" Annuleren ""
check "LANG=pl_PL.UTF-8" "" pl "$pl" Anuluj ""
check "LANG=uk_UA.UTF-8" "" uk "$uk" Скасувати ""
check "LANG=sv_SE.UTF-8" "" en "$en" Cancel ""
check "LANGUAGE=sv:fr LANG=sv_SE.UTF-8" "" fr "$fr" Annuler ""
check "LANG=de_DE.UTF-8" "--lang fr" fr "$fr" Annuler ""
check "LANGUAGE=fr" "--lang de_AT" de "$de" Abbrechen ""
check "LANGUAGE=de" "--lang en" en "$en" Cancel ""
check "LANG=de_DE.UTF-8" "--lang fr --lang es" es "$es" Cancelar ""
check "LANG=de_DE.UTF-8" "--lang xx" de "$de" Abbrechen \
    "crustopolis: --lang: language=xx: expected a language code (en, de, de_CH, fr, es, pt_BR, it, nl, pl, uk); using the desktop's language, de"
check "LANG=C.UTF-8" "--lang" en "$en" Cancel \
    "crustopolis: --lang: language=: expected a language code (en, de, de_CH, fr, es, pt_BR, it, nl, pl, uk); using the desktop's language, en"
check "LANG=es_ES.UTF-8" "--fullscreen" es "$es" Cancelar ""

# The settings files: the user's over the desktop's, --lang over both, a lock over --lang.
settings "" "language=it\n"
check "LANG=de_DE.UTF-8" "" it "$it" Annulla ""
check "LANG=de_DE.UTF-8" "--lang nl" nl "$nl" Annuleren ""
settings "language=pl\n" "language=it\n"
check "LANG=de_DE.UTF-8" "" it "$it" Annulla ""
settings "language=pl\nlocked=language\n" "language=it\n"
check "LANG=de_DE.UTF-8" "--lang nl" pl "$pl" Anuluj "crustopolis: $work/user/crustopolis/crustopolis.conf:1: language=it: language is locked by $work/system/crustopolis/crustopolis.conf:2; keeping pl
crustopolis: --lang: language=nl: language is locked by $work/system/crustopolis/crustopolis.conf:2; keeping pl"
settings "" ""

[ $failures -eq 0 ] || exit 1
echo "PASS: the windows, help and Qt's own texts in the language of the desktop or of --lang"
