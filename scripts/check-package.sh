#!/usr/bin/env bash
# Builds the Debian package, installs it with apt into a fresh minimal Debian 12
# root and runs it there. Needs root and the network, so ./test.sh leaves it out.
# Usage: scripts/check-package.sh [--no-install-recommends] [--screenshot FILE]
set -euo pipefail
cd "$(dirname "$0")/.."

apt_options=()
screenshot=""
while [ $# -gt 0 ]; do
  case "$1" in
    --no-install-recommends) apt_options+=("$1") ;;
    --screenshot) screenshot=$(realpath -m "$2"); shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
mirror=${MIRROR:-http://deb.debian.org/debian}

scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release
rm -f build/quorbel_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/quorbel_*.deb)
dpkg-deb -f "$deb" Depends Recommends

command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
root=$(mktemp -d /tmp/quorbel-root.XXXXXX)
cleanup() {
  # A process the checks started may still be closing; detach its mount lazily then.
  for m in dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" 2>/dev/null || umount --lazy "$root/$m"; fi
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" "$mirror"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive APT_OPTIONS="${apt_options[*]}" SCREENSHOT="${screenshot:+/root/shot.png}" \
  /bin/bash -s <<'EOF'
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
apt-get update -qq
apt-get install -y -qq $APT_OPTIONS /root/quorbel_*.deb

version=$(dpkg-query -W -f='${Version}' quorbel)
[ "$(quorbel --version)" = "quorbel $version" ] || fail "quorbel --version"
report=$(quorbel --report 91)
grep -qx 'Factors: 13 \* 7' <<<"$report" || fail "quorbel --report 91: $report"
for f in /usr/share/man/man1/quorbel.1.gz /usr/share/applications/org.quorbel.Quorbel.desktop \
         /usr/share/metainfo/org.quorbel.Quorbel.metainfo.xml /usr/share/doc/quorbel/{copyright,changelog.gz} \
         /usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/quorbel.png \
         /usr/share/icons/hicolor/scalable/apps/quorbel.svg; do
  [ -f "$f" ] || fail "missing $f"
done
fc-match 'Liberation Sans' | grep -q '"Liberation Sans"' || fail "Liberation Sans is not installed"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 quorbel || status=$?
[ "$status" -eq 124 ] || fail "the window closed with status $status before the timeout"

if [ -n "$SCREENSHOT" ]; then
  apt-get install -y -qq --no-install-recommends xvfb xauth imagemagick x11-utils
  xvfb-run -a -s "-screen 0 800x600x24" /bin/bash -c '
    quorbel & pid=$!
    # Until the window is shown, or 60 s have passed: a hang guard only.
    for _ in $(seq 600); do
      xwininfo -name "Quorbel: A New Factoring Algorithm" 2>/dev/null | grep -q "Map State: IsViewable" && break
      sleep 0.1
    done
    windows=$(xwininfo -root -tree)
    import -window root "$SCREENSHOT"
    kill $pid
    grep -qF "\"Quorbel: A New Factoring Algorithm\"" <<<"$windows"' || fail "no window under Xvfb"
fi
echo "All package checks passed"
EOF
if [ -n "$screenshot" ]; then cp "$root/root/shot.png" "$screenshot"; fi
