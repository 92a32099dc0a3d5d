/* The public header must stay valid C (its size checks run here too). */
#include "jqp2p_api.h"

int jq_header_c_record_size(void) {
    return (int)sizeof(MSG_GET_WIFI_LIST_RESP);
}
