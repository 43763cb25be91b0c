/* assert.h: diagnostics. It has no guard, because each inclusion looks at NDEBUG afresh. */
#ifdef assert
#undef assert
#endif

#ifdef NDEBUG
#define assert(condition) ((void)0)
#else
#define assert(condition) __assert(!(condition))
#endif

void __assert(int failed);
