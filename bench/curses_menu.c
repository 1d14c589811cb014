/* The yardstick of bench_startup: a minimal curses program that draws the same menu as nooselet
   (the screen file given as its argument, white on blue, the title and the footer in their own
   colours), hides the cursor and waits for a key. */
#include <curses.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  char lines[25][512];
  int count = 0;
  FILE* screen = argc > 1 ? fopen(argv[1], "r") : NULL;
  if (screen == NULL) return 1;
  while (count < 25 && fgets(lines[count], sizeof lines[count], screen) != NULL) {
    lines[count][strcspn(lines[count], "\n")] = '\0';
    ++count;
  }
  fclose(screen);

  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_GREEN, COLOR_BLUE);
  init_pair(3, COLOR_YELLOW, COLOR_BLUE);
  bkgd(COLOR_PAIR(1));
  for (int row = 0; row < count; ++row) {
    int pair = row == 4 ? 2 : row >= 21 ? 3 : 1;
    attrset(COLOR_PAIR(pair) | A_BOLD);
    mvaddstr(row, 0, lines[row]);
  }
  refresh();
  getch();
  endwin();
  return 0;
}
