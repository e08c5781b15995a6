# Sourced by the window scripts: what they measure of a running process, the same way for the
# game and its peers. Each takes the process id.

# Resident, proportional and anonymous memory (KiB), sampled every 0.2 s into FILE while PID runs.
sample_memory() {  # PID FILE
  ( while kill -0 "$1" 2>/dev/null; do
      awk '/^(Rss|Pss|Anonymous):/ {printf "%s ", $2} END {print ""}' "/proc/$1/smaps_rollup" 2>/dev/null
      sleep 0.2
    done > "$2" ) &
}

# The peaks of what sample_memory wrote.
peak_memory() {  # FILE
  awk 'NF == 3 {for (i = 1; i <= 3; i++) if ($i > m[i]) m[i] = $i}
       END {printf "peak RSS %.0f MiB, PSS %.0f MiB, anonymous %.0f MiB\n", m[1] / 1024, m[2] / 1024, m[3] / 1024}' "$1"
}

# User and system clock ticks PID has used so far.
cpu_ticks() {  # PID
  awk '{print $14 + $15}' "/proc/$1/stat"
}

# PID's CPU share between two readings of cpu_ticks and of date +%s.%N.
cpu_share() {  # T0 T1 S0 S1
  echo "process CPU: $(echo "($2 - $1) / $(getconf CLK_TCK) / ($4 - $3) * 100" | bc -l | cut -c1-5) % over $(echo "$4 - $3" | bc | cut -c1-4) s"
}
