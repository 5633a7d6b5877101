# Where a person aims in the launcher, from its window's top-left corner, as written once in launcher_points.h:
# run_x run_y, exit_x exit_y, fullscreen_x fullscreen_y and windowed_x windowed_y. Sourced by the shell tests.
launcher_points_header="$(dirname "${BASH_SOURCE[0]}")/launcher_points.h"
# launcher_point NAME: the two numbers of launcher<NAME>Point.
launcher_point() {
  sed -n "s/^inline constexpr int launcher$1Point\[2\] = {\([0-9]*\), \([0-9]*\)};$/\1 \2/p" "$launcher_points_header"
}
read -r run_x run_y < <(launcher_point Run)
read -r exit_x exit_y < <(launcher_point Exit)
read -r fullscreen_x fullscreen_y < <(launcher_point Fullscreen)
read -r windowed_x windowed_y < <(launcher_point Windowed)
if [[ -z $run_x || -z $exit_x || -z $fullscreen_x || -z $windowed_x ]]; then
  echo "launcher_points.sh: a point is missing from $launcher_points_header" >&2
  exit 1
fi
