/* The public header is plain C as well. */
#include "searchsdk.h"

int SearchHeaderBuildsAsC(void) {
    SCH_SEARCH_RESP r = {0};
    r.kind = SERIES_P2P;
    return (int)sizeof r + (r.kind == SERIES_P2P ? 0 : 1);
}
