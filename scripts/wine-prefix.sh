# Sourced by scripts/test.sh: the Wine prefix of the project's own, so a
# user's ~/.wine is never touched, outside the source tree, whose files the
# layering check reads ($ZEB_WINE_PREFIX, else $XDG_CACHE_HOME/zeb4decode-wine,
# else ~/.cache/zeb4decode-wine).
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
export WINEPREFIX=${ZEB_WINE_PREFIX:-${XDG_CACHE_HOME:-$home/.cache}/zeb4decode-wine}
export WINEDEBUG=-all
# Wine names files in the locale's character set; where that is no UTF-8 (a
# fresh machine sets no locale at all), a Windows program's "Relevés.sbd"
# would be another name to every Linux program.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
# Console programs need neither Mono nor Gecko, whose installers would ask on
# a display for a download.
export WINEDLLOVERRIDES="mscoree,mshtml="

# wine_prefix_ready <log>: makes the prefix, with the folders above it that a
# fresh machine lacks (Wine makes only the prefix itself), and runs a program
# in it. Where Wine cannot run one, it says why in one line and fails.
wine_prefix_ready() {
  local log=$1
  if ! command -v wine >/dev/null; then
    echo "Wine is not installed, so the Windows programs cannot run here."
    return 1
  fi
  if ! mkdir -p "$(dirname "$WINEPREFIX")" 2>"$log"; then
    echo "the Wine prefix's folder cannot be made ($(tail -n 1 "$log"))."
    return 1
  fi
  # Test programs that start at once with no wineserver running race to
  # start one, and a loser may exit at once with nothing said: a server that
  # stays up for 5 minutes after its last program serves the whole stage. One
  # already running (another run's, in the same prefix) serves as well.
  wineserver -p300 2>/dev/null || true
  if ! timeout 300 wine cmd.exe /c echo ok >"$log" 2>&1 || ! grep -q '^ok' "$log"; then
    echo "Wine cannot run programs here ($(grep -v '^ok' "$log" | tail -n 1))."
    return 1
  fi
}
