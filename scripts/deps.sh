# Installs the Debian packages a step needs, when they are missing. Sourced by play.sh and test.sh.
# As root it runs apt-get itself, through sudo when that works without a prompt or on a terminal,
# and otherwise prints the one line to run.

# Packages to build and run the game (the Qt tools build the translations; Qt's own translations
# speak the message box's buttons in the player's language; PT Sans draws Ukrainian where the
# layout names Comic Sans MS, which Comic Neue cannot; Andika and OpenDyslexic are the reading
# and the dyslexia font a school can choose).
GAME_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libsdl2-dev libpulse-dev
  fonts-liberation fonts-comic-neue fonts-paratype fonts-sil-andika fonts-opendyslexic qt6-qpa-plugins qt6-wayland libxcb1-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n"
# And to build and run every test.
TEST_PACKAGES="$GAME_PACKAGES googletest libgtest-dev nlohmann-json3-dev libxcb-damage0-dev
  xvfb xauth imagemagick x11-utils x11-xserver-utils clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file
  librsvg2-bin openbox metacity xfwm4 icewm mutter xwayland marco mate-settings-daemon-common kwin-x11
  kwin-style-breeze kwin-wayland
  weston sway wtype cage xdotool wmctrl dbus dbus-x11 at-spi2-core
  python3-pyatspi gir1.2-atspi-2.0 python3-gi pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
  orca speech-dispatcher speech-dispatcher-espeak-ng libglib2.0-bin"
# The browser edition: Emscripten, the tools that cut its fonts and compress its clips and icons.
WEB_PACKAGES="cmake ninja-build emscripten fonttools python3-brotli fonts-liberation fonts-comic-neue fonts-paratype fonts-sil-andika fonts-opendyslexic
  librsvg2-bin lame optipng"
# And to test it in real browsers (the drivers come from npm; no browser is downloaded): Chromium,
# Firefox ESR, and WebKitGTK's MiniBrowser with its WebDriver, on an Xvfb display. Debian's
# Node has npm in a package of its own; a Node from elsewhere brings its own npm, which Debian's
# would conflict with.
WEB_TEST_PACKAGES="$WEB_PACKAGES $(command -v npm >/dev/null || echo npm) chromium firefox-esr webkit2gtk-driver xvfb xauth"

need_packages() {
    local missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing Debian packages:$missing"
    local apt="apt-get install -y --no-install-recommends$missing"
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive $apt
    elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
        sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $apt
    else
        echo "Please install them first, as root:"
        echo "    apt-get update && $apt"
        return 1
    fi
}
