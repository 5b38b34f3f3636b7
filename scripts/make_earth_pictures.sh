#!/usr/bin/env bash
# Makes the map's two built-in earth pictures from NASA Visible Earth's whole-Earth
# picture of Debian's xplanet-images package (equirectangular, 180 W at the left edge):
# resources/earth_0.jpg centred on longitude 0 and resources/earth_180.jpg centred on
# longitude 180, both 1200 x 600, and resources/earth_eme.jpg, 1194 x 765 centred on
# longitude 0, the picture the Moon window projects its coverage map from. Needs
# ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."
source_picture=${1:-/usr/share/xplanet/images/earth.jpg}
[ -r "$source_picture" ] || { echo "missing $source_picture (apt-get install xplanet-images)" >&2; exit 1; }
common=(-strip -filter Lanczos -resize 1200x600! -quality 85 -sampling-factor 4:2:0 -interlace none)
eme=(-strip -filter Lanczos -resize 1194x765! -quality 85 -sampling-factor 4:2:0 -interlace none)
convert "$source_picture" "${common[@]}" resources/earth_0.jpg
# Half a turn: the 180 meridian moves to the middle.
convert "$source_picture" -roll +1024+0 "${common[@]}" resources/earth_180.jpg
convert "$source_picture" "${eme[@]}" resources/earth_eme.jpg
