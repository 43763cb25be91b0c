/* Exercises a C parser with declarations: bit-fields, old-style parameters, far pointers, inline
   assembler and nested declarators. */
typedef unsigned long Size, *SizePointer;
typedef struct node { struct node far *next; const int key; unsigned a : 3, : 0; char name[8]; } Node;
union value { long double d; signed char c; short s[2][3]; };
enum colour { RED, GREEN = 5, BLUE } colour = BLUE;
extern int (*table[])(Node *, ...);
/* The unnamed bit-field takes no value, so after 0, 1 and 2 the string initialises name. */
static Node nodes[] = {{0, 1, 2, "x"}, {nodes, 2}};
volatile float f = 1.5e3f, *const p = &f;
void (*signal(int, void (*)(int)))(int);
int pascal _export old(a, b) register a; char *b[]; { return a + **b; }
void interrupt handler(void) { _AX = 1; asm mov ax, 1
  _asm { int 21h } asm("nop"); }
char _based(void) *based; extern register int r;
