# The files an install holds, "mode path" relative to the prefix, sorted; the capture tool where it is built, the web
# page where the build ships one (the release's package does).
#   expected_files CAPTURE-BUILT(0/1) [PAGE-SHIPPED(0/1)]
expected_files() {
  local capture_built=$1 page_shipped=${2:-0}
  {
    echo "755 bin/wintergreet"
    echo "755 bin/wintergreet-card"
    [[ "$capture_built" == 1 ]] && echo "755 bin/wintergreet-capture"
    echo "644 share/applications/wintergreet.desktop"
    echo "644 share/metainfo/invalid.wintergreet.wintergreet.metainfo.xml"
    [[ "$page_shipped" == 1 ]] && echo "644 share/wintergreet/wintergreet.html"
    local size
    for size in 16 24 32 48 64 128 256; do
      echo "644 share/icons/hicolor/${size}x${size}/apps/wintergreet.png"
    done
    echo "644 share/icons/hicolor/scalable/apps/wintergreet.svg"
    echo "644 share/man/man1/wintergreet.1.gz"
    echo "644 share/man/man1/wintergreet-card.1.gz"
    [[ "$capture_built" == 1 ]] && echo "644 share/man/man1/wintergreet-capture.1.gz"
    local document
    for document in README.md OFL-1.1.txt copyright changelog.gz; do
      echo "644 share/doc/wintergreet/$document"
    done
  } | LC_ALL=C sort -k2
}

# 1 when the build in folder $1 ships the web page, else 0.
page_shipped() {
  if grep -q '^WG_WEB_PAGE:FILEPATH=.' "$1/CMakeCache.txt"; then echo 1; else echo 0; fi
}
