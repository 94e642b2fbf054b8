# Clock and deadline helpers shared by the build, run and test scripts.

# Milliseconds since the epoch.
pikrim_now_ms() {
  date +%s%3N
}

# Runs COMMAND... every 0.1 s until it succeeds or SECONDS have passed; fails on the deadline.
pikrim_wait_until() {
  local seconds=$1
  shift
  local deadline=$(($(pikrim_now_ms) + seconds * 1000))
  until "$@"; do
    if (($(pikrim_now_ms) >= deadline)); then
      return 1
    fi
    sleep 0.1
  done
}

# True while the process PID exists.
pikrim_alive() {
  kill -0 "$1" 2>/dev/null
}

# Ends the process PID (TERM, then KILL after a second) and reaps it when it is our child.
pikrim_end_process() {
  local pid=$1
  pikrim_alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || true
  if ! pikrim_wait_until 1 pikrim_not_alive "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

pikrim_not_alive() {
  ! pikrim_alive "$1"
}
