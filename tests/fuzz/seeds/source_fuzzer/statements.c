/* Exercises a C parser with statements: nested loops, a switch, a goto, and calls with format
   strings. */
int printf(const char *, ...), scanf(const char *, ...);
void exit(int);
struct s { int m; struct s *p; } g(void);
static long f(int n, unsigned u, char *t) {
    auto int i, a[3] = {1, 2};
    struct s v = g(), *p = &v;
    static double d;
again:
    for (i = 0; i < n; i++) { if (u < 0) continue; else a[i] += i++ << 2; }
    while (n--) do { p = p->p; } while (!p && ~u | 1);
    switch (*t % 4) { case 1: break; case -2: goto again; default: exit(1); }
    printf("%*d %ld %s %Lf %Np\n", 2, i, (long)d, t, d / 0, p);
    scanf("%*d %hd %[a-z] %lf", &i, t, &d);
#pragma notreached
    /* The comma binds last, so the conditional is evaluated and dropped, and g's m is returned. */
    return n ? v.m : sizeof(struct s) + sizeof a, (*g)().m;
}
