// Declares the records of one `.def` list: their structs, then the visitViewFields of each
// (views/base/view_fields.h). The includer names the list first and includes this once per list,
// hence no include guard:
//
//     #define ORR_VIEW_RECORD_LIST "views/cards/card_rows.def"
//     #include "views/base/view_record_list.h"
//
// A list may use any of ORR_VIEW_RECORD, ORR_VIEW_ROW, ORR_VIEW_FIELD and ORR_VIEW_RECORD_END.
// A field of nodes may name a type only declared so far: the visits are templates, instantiated
// where the record is visited.

#include "views/base/view_fields.h"

#ifndef ORR_VIEW_RECORD_LIST
#error "define ORR_VIEW_RECORD_LIST as the list's path before including view_record_list.h"
#endif

#define ORR_VIEW_RECORD ORR_VIEW_STRUCT_BEGIN
#define ORR_VIEW_ROW ORR_VIEW_STRUCT_ROW
#define ORR_VIEW_FIELD ORR_VIEW_STRUCT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_STRUCT_END
#include ORR_VIEW_RECORD_LIST
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_ROW
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

#define ORR_VIEW_RECORD ORR_VIEW_VISIT_BEGIN
#define ORR_VIEW_ROW ORR_VIEW_VISIT_ROW
#define ORR_VIEW_FIELD ORR_VIEW_VISIT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_VISIT_END
#include ORR_VIEW_RECORD_LIST
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_ROW
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

#undef ORR_VIEW_RECORD_LIST
