# Sourced by the scripts: takes a leading "-j N" (or "-jN", "--jobs N") off the arguments.
# Sets jobs (default: every core) and args (what is left).
jobs="$(nproc)"
args=("$@")
case "${args[0]:-}" in
  -j | --jobs) jobs="${args[1]:-}"; args=("${args[@]:2}") ;;
  -j*) jobs="${args[0]#-j}"; args=("${args[@]:1}") ;;
esac
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): the job count must be a whole number from 1, not '$jobs'" >&2
  exit 2
fi
