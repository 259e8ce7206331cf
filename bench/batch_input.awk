# Writes n batch lines (awk -v n=COUNT -f batch_input.awk): mostly valid
# requests for all four targets with varying inputs, and a few impossible
# ones, texts that are no numbers and malformed lines, as a production batch
# would have them.
BEGIN {
  for (i = 0; i < n; i++) {
    k = i % 100; j = (i * 7) % 1000
    if (k == 97)      printf "2\t100\t25\t3000\n"
    else if (k == 98) printf "1\tabc\t25\t3000\n"
    else if (k == 99) printf "1\t76\t25\n"
    else if (k % 4 == 0) printf "1\t%d\t25\t%d\n", 76 + j % 50, 3000 + j
    else if (k % 4 == 1) printf "2\t318.%02d\t25\t%d\n", j % 100, 3000 + j
    else if (k % 4 == 2) printf "3\t318.23\t%d.5\t%d\n", 70 + j % 10, 1000 + j
    else                 printf "length\t%d.25\t76\t%d\r\n", 300 + j % 100, 20 + j % 10
  }
}
