// crustopolis-layout-tables: prints the windows' layout tables as the page reads them, so the
// tests can hold the page's windows against the tables.
#include <iostream>

#include "page_data.h"

int main() {
    std::cout << web::layoutTablesJson() << '\n';
    return 0;
}
