# values tests
