# views tests
